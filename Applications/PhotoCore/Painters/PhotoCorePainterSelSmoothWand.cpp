#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothWand.h"

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Painters/Details/MaskDifference.h"
#include "Applications/PhotoCore/Painters/Details/SoftSelectionShape.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <algorithm>
#include <utility>

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelSmoothWand::PhotoCorePainterSelSmoothWand(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelWand(initializer),
      m_preStroke(m_mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP))
{
}

PhotoCorePainterSelSmoothWand::~PhotoCorePainterSelSmoothWand() = default;

void PhotoCorePainterSelSmoothWand::Commit(bool force)
{
    if ((!m_changed && !force) || IsFinished())
        return;
    std::swap(m_mask, m_preStroke);

    boost::intrusive_ptr<Proc::IDataVideo> added = m_preStroke;
    const Proc::CropInfo box = Details::MaskDifferenceBox(added, m_mask);
    if (box.IsEmpty())
        return;
    {
        // Only what the stroke changed is feathered; the selection it
        // continued stays as it was.
        const Conf::FrameInfo info = added->GetFrameInfo();
        const Proc::Details::PlaneTemplate<0> painted = added->GetWritablePlane(0);
        const Proc::Details::PlaneTemplate<1> before =
            static_cast<const Proc::IDataVideo&>(*m_mask).GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < info.height; ++y) {
            uint8_t* row = painted.GetOffsetPtr(0, y);
            const uint8_t* old = before.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < info.width; ++x)
                if (row[x] == old[x])
                    row[x] = 0;
        }
    }

    const unsigned int smooth = (*m_brush)->GetSettings().GetSmooth();
    Details::FeatherSoftShape(
        m_factories, added,
        Details::SoftShapeSigma(smooth, int64_t(box.right) - box.left, int64_t(box.bottom) - box.top));
    if (m_holeSize != 0)
        FillHoles(added);
    const boost::intrusive_ptr<const Proc::IDataVideo> feathered = added;
    Details::MergeSoftShape(feathered->GetReadOnlyPlane(0), m_mask->GetWritablePlane(0), false, m_dirty);
    m_area.Align(m_dirty);
}

} // namespace Orvane::PhotoCore::Painters
