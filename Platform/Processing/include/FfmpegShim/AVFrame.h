#pragma once

#include "FfmpegShim/AVPacket.h"

#include <cstdint>

namespace Orvane {

/// A fraction, laid out like FFmpeg's rational (0:1 is "unknown").
struct AVRational
{
    int num = 0;
    int den = 1;
};

/// Number of plane pointers of a frame.
constexpr int AV_NUM_DATA_POINTERS = 8;

/// The fields of FFmpeg's frame that the framework's bridges read: the plane
/// pointers and pitches (device pointers for a hardware frame), the picture
/// size and pixel format, the sample aspect ratio and, for a hardware frame,
/// the reference to its hardware frames context (an AVHWFramesContext).
struct AVFrame
{
    uint8_t* data[AV_NUM_DATA_POINTERS] = {};
    int linesize[AV_NUM_DATA_POINTERS] = {};
    int width = 0;
    int height = 0;
    int format = -1;
    AVRational sample_aspect_ratio;
    AVBufferRef* hw_frames_ctx = nullptr;
};

} // namespace Orvane
