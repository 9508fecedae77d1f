#include "Proc/Effects/EffectsPhoto/Details/FacePatch.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Details {

namespace {

constexpr double kMarginFactor = 0.3;

uint32_t Margin(uint32_t size)
{
    // Halves away from zero: a face 5 pixels wide gets 2.
    return static_cast<uint32_t>(std::lround(kMarginFactor * size));
}

uint32_t Even(uint32_t value)
{
    return value & ~uint32_t(1);
}

} // namespace

std::optional<PatchRect> ExpandFaceRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t width, uint32_t height)
{
    const uint32_t left = static_cast<uint32_t>(std::max(x0, 0));
    const uint32_t top = static_cast<uint32_t>(std::max(y0, 0));
    // A corner left of or above the frame clamps to its near border, so that a
    // face wholly outside is empty (read as unsigned, it would reach the far
    // border instead). The size arithmetic below is unsigned: an empty or
    // inverted face would wrap into a huge patch.
    const uint32_t right = std::min(static_cast<uint32_t>(std::max(x1, 0)), width);
    const uint32_t bottom = std::min(static_cast<uint32_t>(std::max(y1, 0)), height);
    if (right <= left || bottom <= top)
        return std::nullopt;

    const uint32_t faceWidth = right - left;
    const uint32_t faceHeight = bottom - top;
    const uint32_t mx = Margin(faceWidth);
    const uint32_t my = faceWidth == faceHeight ? mx : Margin(faceHeight);

    PatchRect patch;
    patch.x = left > mx ? left - mx : 0;
    patch.y = top > my ? top - my : 0;
    patch.width = Even(std::min(right + mx, width) - patch.x);
    patch.height = Even(std::min(bottom + my, height) - patch.y);
    if (patch.width == 0 || patch.height == 0)
        return std::nullopt;
    return patch;
}

} // namespace Orvane::Proc::Details
