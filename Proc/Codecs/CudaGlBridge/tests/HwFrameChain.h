#pragma once

#include "FfmpegShim/AVFrame.h"
#include "FfmpegShim/HWContext.h"
#include "FfmpegShim/SafeFrame.h"

#include <memory>

#include <cstdint>
#include <vector>

namespace Orvane::Testing {

/// A CUDA hardware frame as FFmpeg lays it out, complete down to its CUDA
/// context; tests break links of it. The plane "device pointers" are plain
/// addresses that only the fake driver sees.
struct HwFrameChain
{
    HwFrameChain(int width, int height)
    {
        cudaContext.cuda_ctx = reinterpret_cast<Orvane::CUcontext>(uintptr_t{0xC0DE0});
        deviceContext.hwctx = &cudaContext;
        framesContext.device_ctx = &deviceContext;
        framesRef.data = reinterpret_cast<uint8_t*>(&framesContext);
        framesRef.size = sizeof(framesContext);
        frame.width = width;
        frame.height = height;
        frame.format = 23;
        frame.sample_aspect_ratio = Orvane::AVRational{1, 1};
        frame.hw_frames_ctx = &framesRef;
        frame.data[0] = reinterpret_cast<uint8_t*>(uintptr_t{0x10000});
        frame.data[1] = reinterpret_cast<uint8_t*>(uintptr_t{0x20000});
        frame.linesize[0] = 512;
        frame.linesize[1] = 512;
    }

    HwFrameChain(const HwFrameChain&) = delete;
    HwFrameChain& operator=(const HwFrameChain&) = delete;

    /// The frame, lent to a SafeFrame that does not free it.
    const Orvane::Proc::SafeFrame& Safe()
    {
        if (!safe)
            safe = std::make_unique<Orvane::Proc::SafeFrame>(&frame, false);
        return *safe;
    }

    Orvane::AVCUDADeviceContext cudaContext{};
    Orvane::AVHWDeviceContext deviceContext{};
    Orvane::AVHWFramesContext framesContext{};
    Orvane::AVBufferRef framesRef{};
    Orvane::AVFrame frame{};
    std::unique_ptr<Orvane::Proc::SafeFrame> safe;
};

} // namespace Orvane::Testing
