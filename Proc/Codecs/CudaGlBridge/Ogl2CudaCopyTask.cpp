#include "Proc/Codecs/CudaGlBridge/Ogl2CudaCopyTask.h"

#include "Proc/Codecs/CudaGlBridge/Details/CudaContextGuard.h"
#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"
#include "Proc/Codecs/CudaGlBridge/Details/MappedTexture.h"

#include "CudaDeviceManager/CudaDeviceManager.h"
#include "FfmpegShim/AVFrame.h"
#include "GlContextManager/Frame.h"

#include <memory>

namespace Orvane::Proc::Codec {

namespace {

/// Copies one plane from a texture's array into device memory.
Cuda::CUDA_MEMCPY2D ArrayToDevice(Cuda::CUarray source, uint8_t* target, int pitch, size_t widthInBytes, size_t height)
{
    Cuda::CUDA_MEMCPY2D copy;
    copy.srcMemoryType = Cuda::CU_MEMORYTYPE_ARRAY;
    copy.srcArray = source;
    copy.dstMemoryType = Cuda::CU_MEMORYTYPE_DEVICE;
    copy.dstDevice = reinterpret_cast<Cuda::CUdeviceptr>(target);
    copy.dstPitch = static_cast<size_t>(pitch);
    copy.WidthInBytes = widthInBytes;
    copy.Height = height;
    return copy;
}

} // namespace

Ogl2CudaCopyTask::Ogl2CudaCopyTask(AVFrame* target, boost::intrusive_ptr<Ogl::DataVideoOGL> source)
    : IOglTask(Ogl::OGL_CAPABILITY_CORE, nullptr), m_target(target), m_source(std::move(source))
{
}

Ogl2CudaCopyTask::~Ogl2CudaCopyTask() = default;

void Ogl2CudaCopyTask::Run(Ogl::OglCapability, const Ogl::ShaderStorage& shaders)
{
    // Released last, after the textures it holds are unregistered.
    const boost::intrusive_ptr<Ogl::Frame> converted = m_source->FrameData()->ConvertToNV12(shaders);

    const Cuda::CUcontext context = FindCudaContext(*m_target, "No HW frame context");
    const std::unique_ptr<ICuda> cuda = CudaDeviceManager::Instance().CreateCuda();
    if (!cuda)
        ThrowInteropFailure("There is no cuda library");
    const CudaContextGuard contextGuard(*cuda, context);

    MappedTexture lumaTexture(*cuda, converted->GetTexture(0).GetName(), Cuda::CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY);
    MappedTexture chromaTexture(*cuda, converted->GetTexture(1).GetName(), Cuda::CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY);
    const Cuda::CUarray lumaArray = lumaTexture.GetArray();
    const Cuda::CUarray chromaArray = chromaTexture.GetArray();

    if (!HasNv12Planes(*m_target))
        ThrowInteropFailure("No data in cuda frame");
    const size_t width = static_cast<size_t>(m_target->width);
    const size_t height = static_cast<size_t>(m_target->height);
    CheckCudaResult(*cuda,
                    cuda->Memcpy2D(ArrayToDevice(lumaArray, m_target->data[0], m_target->linesize[0], width, height)));
    CheckCudaResult(
        *cuda, cuda->Memcpy2D(ArrayToDevice(chromaArray, m_target->data[1], m_target->linesize[1], width, height / 2)));
}

} // namespace Orvane::Proc::Codec
