#pragma once

#include <cstdint>
#include <optional>

namespace Orvane::Proc::Details {

/// A rectangle of frame pixels.
struct PatchRect
{
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;

    bool operator==(const PatchRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

/// The patch that the retouch model sees around a face framed by (x0, y0) -
/// (x1, y1) in a frame of width x height: the face clamped to the frame,
/// widened by 0.3 of its width and height on every side (a square face keeps
/// square margins), cut at the borders and made even in both directions.
/// Nothing for a face that lies outside the frame or leaves no patch.
std::optional<PatchRect> ExpandFaceRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t width,
                                        uint32_t height);

} // namespace Orvane::Proc::Details
