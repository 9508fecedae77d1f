#pragma once

#include "FfmpegShim/AVPacket.h"

namespace Orvane {

/// The CUDA driver's context handle, as the driver declares it.
typedef struct CUctx_st* CUcontext;

/// FFmpeg's hardware device context: `hwctx` is the device type's own
/// context (an AVCUDADeviceContext for CUDA).
struct AVHWDeviceContext
{
    void* hwctx = nullptr;
};

/// FFmpeg's hardware frames context, held by AVFrame::hw_frames_ctx->data.
struct AVHWFramesContext
{
    AVBufferRef* device_ref = nullptr;
    AVHWDeviceContext* device_ctx = nullptr;
    int format = -1;
    int sw_format = -1;
    int width = 0;
    int height = 0;
};

/// FFmpeg's CUDA device context.
struct AVCUDADeviceContext
{
    CUcontext cuda_ctx = nullptr;
};

} // namespace Orvane
