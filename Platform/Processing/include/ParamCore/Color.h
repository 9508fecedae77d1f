#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// A colour of four 8-bit channels; the last one is the opacity (255 opaque).
struct Color
{
    using Opacity = uint8_t;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, Opacity alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    static constexpr Color White(Opacity alpha = 255) { return Color(255, 255, 255, alpha); }
    static constexpr Color Black(Opacity alpha = 255) { return Color(0, 0, 0, alpha); }
    static constexpr Color Transparent() { return Color(0, 0, 0, 0); }

    constexpr bool operator==(const Color& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(const Color& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc
