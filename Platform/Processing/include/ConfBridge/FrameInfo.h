#pragma once

#include <cstdint>
#include <numeric>

namespace Orvane::Conf {

/// Frame geometry: width and height in pixels and the pixel (sample) aspect
/// ratio as a fraction, reduced on construction.
struct FrameInfo
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t aspectX = 0;
    uint32_t aspectY = 0;

    constexpr FrameInfo() = default;
    constexpr FrameInfo(uint32_t w, uint32_t h, uint32_t ax = 1, uint32_t ay = 1)
        : width(w), height(h), aspectX(ax), aspectY(ay)
    {
        const uint32_t divisor = std::gcd(ax, ay);
        if (divisor > 1) {
            aspectX /= divisor;
            aspectY /= divisor;
        }
    }

    constexpr bool operator==(const FrameInfo& other) const
    {
        return width == other.width && height == other.height && aspectX == other.aspectX && aspectY == other.aspectY;
    }
    constexpr bool operator!=(const FrameInfo& other) const { return !(*this == other); }
};

} // namespace Orvane::Conf
