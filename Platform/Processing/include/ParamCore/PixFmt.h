#pragma once

#include <cstdint>

namespace Orvane {

/// Pixel formats of the processing framework, numbered as FFmpeg numbers its
/// pixel formats.
enum PixFmt : int32_t
{
    PIX_FMT_NONE = -1,
    PIX_FMT_RGB24 = 2,  ///< packed R, G, B, 8 bits each
    PIX_FMT_BGR24 = 3,  ///< packed B, G, R, 8 bits each
    PIX_FMT_GRAY8 = 8,  ///< one 8-bit channel
    PIX_FMT_PAL8 = 11,  ///< 8-bit indices into a palette
    PIX_FMT_NV12 = 23,  ///< 8-bit luma plane, interleaved half-resolution U and V plane
    PIX_FMT_RGBA = 26,  ///< packed R, G, B, A, 8 bits each
    PIX_FMT_BGRA = 28,  ///< packed B, G, R, A, 8 bits each
};

} // namespace Orvane
