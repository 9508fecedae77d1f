#pragma once

#include <cstdint>

namespace Orvane {

/// Pixel formats of the processing framework, numbered as FFmpeg numbers its
/// pixel formats. Every sample is one byte. In the planar YUV formats plane 0
/// is the full-resolution luma, planes 1 and 2 the chroma (subsampled as the
/// name says) and plane 3, where there is one, the full-resolution alpha; the
/// "J" formats use the full 0 to 255 range, the others BT.601's studio range.
enum PixFmt : int32_t
{
    PIX_FMT_NONE = -1,
    PIX_FMT_YUV420P = 0, ///< planar Y, U, V; chroma halved both ways
    PIX_FMT_RGB24 = 2, ///< packed R, G, B
    PIX_FMT_BGR24 = 3, ///< packed B, G, R
    PIX_FMT_YUV422P = 4, ///< planar Y, U, V; chroma halved horizontally
    PIX_FMT_YUV444P = 5, ///< planar Y, U, V; full-size chroma
    PIX_FMT_YUV410P = 6, ///< planar Y, U, V; chroma a quarter both ways
    PIX_FMT_YUV411P = 7, ///< planar Y, U, V; chroma a quarter horizontally
    PIX_FMT_GRAY8 = 8, ///< one 8-bit channel
    PIX_FMT_PAL8 = 11, ///< 8-bit indices into a palette of 256 B, G, R, A entries (plane 1)
    PIX_FMT_YUVJ420P = 12, ///< full-range PIX_FMT_YUV420P
    PIX_FMT_YUVJ422P = 13, ///< full-range PIX_FMT_YUV422P
    PIX_FMT_YUVJ444P = 14, ///< full-range PIX_FMT_YUV444P
    PIX_FMT_NV12 = 23, ///< 8-bit luma plane, interleaved half-resolution U and V plane
    PIX_FMT_ARGB = 25, ///< packed A, R, G, B
    PIX_FMT_RGBA = 26, ///< packed R, G, B, A
    PIX_FMT_ABGR = 27, ///< packed A, B, G, R
    PIX_FMT_BGRA = 28, ///< packed B, G, R, A
    PIX_FMT_YUV440P = 31, ///< planar Y, U, V; chroma halved vertically
    PIX_FMT_YUVJ440P = 32, ///< full-range PIX_FMT_YUV440P
    PIX_FMT_YUVA420P = 33, ///< PIX_FMT_YUV420P with an alpha plane
    PIX_FMT_YUVA422P = 80, ///< PIX_FMT_YUV422P with an alpha plane
    PIX_FMT_YUVA444P = 81, ///< PIX_FMT_YUV444P with an alpha plane
    PIX_FMT_0RGB = 120, ///< packed X, R, G, B; the first byte carries nothing
    PIX_FMT_RGB0 = 121, ///< packed R, G, B, X
    PIX_FMT_0BGR = 122, ///< packed X, B, G, R
    PIX_FMT_BGR0 = 123, ///< packed B, G, R, X
    PIX_FMT_YUVJ411P = 140, ///< full-range PIX_FMT_YUV411P
};

} // namespace Orvane
