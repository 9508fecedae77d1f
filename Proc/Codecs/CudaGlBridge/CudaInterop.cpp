#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"

#include "FfmpegShim/AVFrame.h"
#include "FfmpegShim/HWContext.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc::Codec {

void ThrowInteropFailure(const std::string& message)
{
    boost::throw_exception(ProcException() << TagDescription(message) << TagCallStack(GetCallStack()));
}

void CheckCudaResult(ICuda& cuda, Cuda::CUresult result)
{
    if (result == Cuda::CUDA_SUCCESS)
        return;
    std::string text = cuda.GetErrorString(result);
    if (text.empty())
        text = "CUDA error " + std::to_string(result);
    ThrowInteropFailure(text);
}

Cuda::CUcontext FindCudaContext(const AVFrame& frame, const char* noFramesContextMessage)
{
    if (frame.hw_frames_ctx == nullptr || frame.hw_frames_ctx->data == nullptr)
        ThrowInteropFailure(noFramesContextMessage);
    const auto* framesContext = reinterpret_cast<const AVHWFramesContext*>(frame.hw_frames_ctx->data);
    if (framesContext->device_ctx == nullptr)
        ThrowInteropFailure("No HW device context");
    const auto* cudaDevice = static_cast<const AVCUDADeviceContext*>(framesContext->device_ctx->hwctx);
    if (cudaDevice == nullptr)
        ThrowInteropFailure("No HW FF cuda device context");
    if (cudaDevice->cuda_ctx == nullptr)
        ThrowInteropFailure("No HW cuda device context");
    return reinterpret_cast<Cuda::CUcontext>(cudaDevice->cuda_ctx);
}

bool HasNv12Planes(const AVFrame& frame)
{
    return frame.data[0] != nullptr && frame.data[1] != nullptr && frame.linesize[0] != 0 && frame.linesize[1] != 0;
}

} // namespace Orvane::Proc::Codec
