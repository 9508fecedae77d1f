#include "Applications/PhotoCore/Painters/Details/MaskDifference.h"

#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <algorithm>
#include <cstdint>

namespace Orvane::PhotoCore::Painters::Details {

Proc::CropInfo MaskDifferenceBox(const boost::intrusive_ptr<const Proc::IDataVideo>& first,
                                 const boost::intrusive_ptr<const Proc::IDataVideo>& second)
{
    const Proc::Details::PlaneTemplate<1> a = first->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<1> b = second->GetReadOnlyPlane(0);
    const uint32_t width = std::min(a.GetWidth(), b.GetWidth());
    const uint32_t height = std::min(a.GetHeight(), b.GetHeight());
    Proc::CropInfo box(UINT32_MAX, 0, UINT32_MAX, 0);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* rowA = a.GetOffsetPtr(0, y);
        const uint8_t* rowB = b.GetOffsetPtr(0, y);
        // Only the row's first and last difference can widen the box.
        uint32_t first = 0;
        while (first < width && rowA[first] == rowB[first])
            ++first;
        if (first == width)
            continue;
        uint32_t last = width - 1;
        while (rowA[last] == rowB[last])
            --last;
        box.Apart(first, y);
        box.Apart(last, y);
    }
    return box;
}

} // namespace Orvane::PhotoCore::Painters::Details
