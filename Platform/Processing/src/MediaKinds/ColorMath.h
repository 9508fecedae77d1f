#pragma once

#include <cstdint>

namespace Orvane::Proc::ColorMath {

inline uint8_t Clip(int value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

/// Grey of a colour with the weights 0.299, 0.587, 0.114 in 14-bit fixed
/// point, as OpenCV's conversion to grey computes it.
inline uint8_t Luma(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<uint8_t>((4899 * r + 9617 * g + 1868 * b + 8192) >> 14);
}

/// BT.601 limited-range Y, U, V of a colour (the NV12 convention).
inline void RgbToYuv(uint8_t r, uint8_t g, uint8_t b, uint8_t& y, uint8_t& u, uint8_t& v)
{
    y = Clip(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    u = Clip(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
    v = Clip(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

inline void YuvToRgb(uint8_t y, uint8_t u, uint8_t v, uint8_t& r, uint8_t& g, uint8_t& b)
{
    const int c = y - 16;
    const int d = u - 128;
    const int e = v - 128;
    r = Clip((298 * c + 409 * e + 128) >> 8);
    g = Clip((298 * c - 100 * d - 208 * e + 128) >> 8);
    b = Clip((298 * c + 516 * d + 128) >> 8);
}

/// Full-range (JPEG) Y, U, V of a colour: BT.601 weights over the whole byte.
inline void RgbToYuvFull(uint8_t r, uint8_t g, uint8_t b, uint8_t& y, uint8_t& u, uint8_t& v)
{
    y = Clip((19595 * r + 38470 * g + 7471 * b + 32768) >> 16);
    u = Clip(((-11059 * r - 21709 * g + 32768 * b + 32768) >> 16) + 128);
    v = Clip(((32768 * r - 27439 * g - 5329 * b + 32768) >> 16) + 128);
}

inline void YuvToRgbFull(uint8_t y, uint8_t u, uint8_t v, uint8_t& r, uint8_t& g, uint8_t& b)
{
    const int d = u - 128;
    const int e = v - 128;
    const int base = y << 16;
    r = Clip((base + 91881 * e + 32768) >> 16);
    g = Clip((base - 22554 * d - 46802 * e + 32768) >> 16);
    b = Clip((base + 116130 * d + 32768) >> 16);
}

/// a * s + (255 - a) * d, divided by 255 and rounded.
inline uint8_t Blend(uint8_t s, uint8_t d, uint32_t a)
{
    const uint32_t t = s * a + d * (255u - a) + 128u;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

/// x * y / 255 rounded.
inline uint8_t Mul255(uint32_t x, uint32_t y)
{
    const uint32_t t = x * y + 128u;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

} // namespace Orvane::Proc::ColorMath
