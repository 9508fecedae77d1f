#pragma once

#include "CudaDeviceManager/ICuda.h"

#include <string>

namespace Orvane {
struct AVFrame;
}

namespace Orvane::Proc::Codec {

/// Throws Proc::ProcException with the message as its description and the
/// call stack.
[[noreturn]] void ThrowInteropFailure(const std::string& message);

/// Throws with the driver's text for a failed result; nothing for success.
void CheckCudaResult(ICuda& cuda, Cuda::CUresult result);

/// The CUDA context of a hardware frame, along FFmpeg's chain: frames context
/// -> device context -> CUDA device context -> CUDA context. A missing frames
/// context throws `noFramesContextMessage`; the other links throw messages of
/// their own.
Cuda::CUcontext FindCudaContext(const AVFrame& frame, const char* noFramesContextMessage);

/// Plane pointers and pitches of the two NV12 planes are all set.
bool HasNv12Planes(const AVFrame& frame);

} // namespace Orvane::Proc::Codec
