#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore {

/// A rectangle of a frame in pixels: the crop operations of the shapes take the
/// part of the image that is kept as one. Its right edge is x + width, its
/// bottom edge y + height.
struct ROI
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr ROI() = default;
    constexpr ROI(int32_t left, int32_t top, int32_t w, int32_t h) : x(left), y(top), width(w), height(h) {}

    constexpr bool operator==(const ROI& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    constexpr bool operator!=(const ROI& other) const { return !(*this == other); }
};

/// Grows `rect` to the bounding rectangle of both and returns it. No rectangle
/// counts as empty: x pulls only the left edge and x + width only the right
/// edge (y likewise), also for a size of zero or below, so a rectangle of size
/// zero still extends the result to its position. Gathering starts from
/// (536870911, 536870911, -1073741824, -1073741824), which the first union
/// replaces by the first rectangle.
/// @code
/// PhotoCore::ROI box(0, 0, 10, 10);
/// PhotoCore::UniteRect(box, PhotoCore::ROI(20, 20, 0, 0)); // (0, 0, 20, 20)
/// @endcode
GLIMMORAPHOTOCORE_EXPORT ROI& UniteRect(ROI& rect, const ROI& other);

} // namespace Orvane::PhotoCore
