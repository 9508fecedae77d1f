#include "Applications/PhotoCore/CoreSettings/ROI.h"

#include <algorithm>

namespace Orvane::PhotoCore {

ROI& UniteRect(ROI& rect, const ROI& other)
{
    // Edges in 64 bits: x + width may leave the 32-bit range, which signed
    // arithmetic must not do; the result is narrowed back as the rectangle is.
    const int64_t left = std::min<int64_t>(rect.x, other.x);
    const int64_t top = std::min<int64_t>(rect.y, other.y);
    const int64_t right = std::max(int64_t(rect.x) + rect.width, int64_t(other.x) + other.width);
    const int64_t bottom = std::max(int64_t(rect.y) + rect.height, int64_t(other.y) + other.height);
    rect = ROI(static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
               static_cast<int32_t>(bottom - top));
    return rect;
}

} // namespace Orvane::PhotoCore
