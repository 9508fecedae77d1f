#pragma once

#include "ParamCore/PixFmt.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"

#include <cstdint>

namespace Orvane::Proc::PixelLayout {

/// Where red, green, blue and alpha sit in a pixel of a packed format; alpha
/// -1 for a format without one (its fourth byte, if any, carries nothing).
struct Packed
{
    uint32_t size = 0;
    int r = 0;
    int g = 0;
    int b = 0;
    int a = -1;
};

/// The layout of a packed RGB-family format; false for any other format.
inline bool FindPacked(PixFmt format, Packed& layout)
{
    switch (format) {
    case PIX_FMT_RGB24:
        layout = {3, 0, 1, 2, -1};
        return true;
    case PIX_FMT_BGR24:
        layout = {3, 2, 1, 0, -1};
        return true;
    case PIX_FMT_ARGB:
        layout = {4, 1, 2, 3, 0};
        return true;
    case PIX_FMT_RGBA:
        layout = {4, 0, 1, 2, 3};
        return true;
    case PIX_FMT_ABGR:
        layout = {4, 3, 2, 1, 0};
        return true;
    case PIX_FMT_BGRA:
        layout = {4, 2, 1, 0, 3};
        return true;
    case PIX_FMT_0RGB:
        layout = {4, 1, 2, 3, -1};
        return true;
    case PIX_FMT_RGB0:
        layout = {4, 0, 1, 2, -1};
        return true;
    case PIX_FMT_0BGR:
        layout = {4, 3, 2, 1, -1};
        return true;
    case PIX_FMT_BGR0:
        layout = {4, 2, 1, 0, -1};
        return true;
    default:
        return false;
    }
}

/// Planar YUV with three (or, with alpha, four) one-byte planes.
inline bool IsPlanarYuv(PixFmt format)
{
    switch (format) {
    case PIX_FMT_YUV420P:
    case PIX_FMT_YUV422P:
    case PIX_FMT_YUV444P:
    case PIX_FMT_YUV410P:
    case PIX_FMT_YUV411P:
    case PIX_FMT_YUVJ420P:
    case PIX_FMT_YUVJ422P:
    case PIX_FMT_YUVJ444P:
    case PIX_FMT_YUV440P:
    case PIX_FMT_YUVJ440P:
    case PIX_FMT_YUVA420P:
    case PIX_FMT_YUVA422P:
    case PIX_FMT_YUVA444P:
    case PIX_FMT_YUVJ411P:
        return true;
    default:
        return false;
    }
}

/// The JPEG ("J") formats use the full range of a byte for luma and chroma.
inline bool IsFullRange(PixFmt format)
{
    return format == PIX_FMT_YUVJ420P || format == PIX_FMT_YUVJ422P || format == PIX_FMT_YUVJ444P
           || format == PIX_FMT_YUVJ440P || format == PIX_FMT_YUVJ411P;
}

inline void RgbToYuv(PixFmt format, uint8_t r, uint8_t g, uint8_t b, uint8_t& y, uint8_t& u, uint8_t& v)
{
    if (IsFullRange(format))
        ColorMath::RgbToYuvFull(r, g, b, y, u, v);
    else
        ColorMath::RgbToYuv(r, g, b, y, u, v);
}

inline void YuvToRgb(PixFmt format, uint8_t y, uint8_t u, uint8_t v, uint8_t& r, uint8_t& g, uint8_t& b)
{
    if (IsFullRange(format))
        ColorMath::YuvToRgbFull(y, u, v, r, g, b);
    else
        ColorMath::YuvToRgb(y, u, v, r, g, b);
}

} // namespace Orvane::Proc::PixelLayout
