#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// A colour of four 8-bit channels; the last one is the opacity (255 opaque).
///
/// The packed forms name their byte order from the lowest byte up: rgba() holds
/// red in its low byte and alpha in its high byte, bgra() blue in its low byte,
/// argb() alpha in its low byte; stored little-endian, each lies in memory as
/// the pixels of the format of the same name.
/// @code
/// const uint32_t stored = Proc::Color(1, 2, 3, 4).rgba();   // 0x04030201
/// const Proc::Color back = Proc::Color::FromRGBA(stored);   // (1, 2, 3, 4)
/// @endcode
struct Color
{
    /// The opacity code of White and Black. Callers pass the framework's codes
    /// (0 where a colour is shown as it is, 1 where it must cover); every code
    /// gives an opaque colour. Only Transparent() is transparent; other alphas
    /// come from the four-channel constructor.
    using Opacity = uint8_t;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    static constexpr Color White(Opacity = 0) { return Color(255, 255, 255, 255); }
    static constexpr Color Black(Opacity = 0) { return Color(0, 0, 0, 255); }
    static constexpr Color Transparent() { return Color(0, 0, 0, 0); }

    constexpr uint32_t rgba() const { return Pack(r, g, b, a); }
    constexpr uint32_t bgra() const { return Pack(b, g, r, a); }
    constexpr uint32_t argb() const { return Pack(a, r, g, b); }
    constexpr uint32_t abgr() const { return Pack(a, b, g, r); }
    static constexpr Color FromRGBA(uint32_t value)
    {
        return Color(Byte(value, 0), Byte(value, 1), Byte(value, 2), Byte(value, 3));
    }
    static constexpr Color FromBGRA(uint32_t value)
    {
        return Color(Byte(value, 2), Byte(value, 1), Byte(value, 0), Byte(value, 3));
    }
    static constexpr Color FromARGB(uint32_t value)
    {
        return Color(Byte(value, 1), Byte(value, 2), Byte(value, 3), Byte(value, 0));
    }
    static constexpr Color FromABGR(uint32_t value)
    {
        return Color(Byte(value, 3), Byte(value, 2), Byte(value, 1), Byte(value, 0));
    }

    /// The full-range luma, 0 (black) to 255 (white): red, green and blue
    /// weighed 299, 587 and 114 thousandths, rounded.
    constexpr uint8_t y() const { return static_cast<uint8_t>((299u * r + 587u * g + 114u * b + 500u) / 1000u); }

    constexpr bool operator==(const Color& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(const Color& other) const { return !(*this == other); }

private:
    static constexpr uint32_t Pack(uint8_t first, uint8_t second, uint8_t third, uint8_t fourth)
    {
        return uint32_t(first) | uint32_t(second) << 8 | uint32_t(third) << 16 | uint32_t(fourth) << 24;
    }
    static constexpr uint8_t Byte(uint32_t value, int index) { return static_cast<uint8_t>(value >> (8 * index)); }
};

} // namespace Orvane::Proc
