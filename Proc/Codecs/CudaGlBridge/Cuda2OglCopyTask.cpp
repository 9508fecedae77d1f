#include "Proc/Codecs/CudaGlBridge/Cuda2OglCopyTask.h"

#include "Proc/Codecs/CudaGlBridge/Details/CudaContextGuard.h"
#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"
#include "Proc/Codecs/CudaGlBridge/Details/MappedTexture.h"

#include "CudaDeviceManager/CudaDeviceManager.h"
#include "FfmpegShim/AVFrame.h"
#include "GlContextManager/Frame.h"

#include <memory>

namespace Orvane::Proc::Codec {

namespace {

/// Copies one plane from device memory into a texture's array.
Cuda::CUDA_MEMCPY2D DeviceToArray(const uint8_t* source, int pitch, Cuda::CUarray target, size_t widthInBytes,
                                  size_t height)
{
    Cuda::CUDA_MEMCPY2D copy;
    copy.srcMemoryType = Cuda::CU_MEMORYTYPE_DEVICE;
    copy.srcDevice = reinterpret_cast<Cuda::CUdeviceptr>(source);
    copy.srcPitch = static_cast<size_t>(pitch);
    copy.dstMemoryType = Cuda::CU_MEMORYTYPE_ARRAY;
    copy.dstArray = target;
    copy.WidthInBytes = widthInBytes;
    copy.Height = height;
    return copy;
}

} // namespace

Cuda2OglCopyTask::Cuda2OglCopyTask(const AVFrame* source, boost::intrusive_ptr<Ogl::DataVideoOGL> target)
    : IOglTask(Ogl::OGL_CAPABILITY_CORE, nullptr), m_source(source), m_target(std::move(target))
{
}

Cuda2OglCopyTask::~Cuda2OglCopyTask() = default;

void Cuda2OglCopyTask::Run(Ogl::OglCapability, const Ogl::ShaderStorage&)
{
    const Cuda::CUcontext context = FindCudaContext(*m_source, "No HW frame contex");
    const std::unique_ptr<ICuda> cuda = CudaDeviceManager::Instance().CreateCuda();
    if (!cuda)
        ThrowInteropFailure("There is no cuda library");
    const CudaContextGuard contextGuard(*cuda, context);

    const Ogl::Frame& textures = *m_target->FrameData();
    const unsigned int luma = textures.GetTexture(0).GetName();
    const unsigned int chroma = textures.GetTexture(1).GetName();
    MappedTexture lumaTexture(*cuda, luma, Cuda::CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD);
    MappedTexture chromaTexture(*cuda, chroma, Cuda::CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD);
    const Cuda::CUarray lumaArray = lumaTexture.GetArray();
    const Cuda::CUarray chromaArray = chromaTexture.GetArray();

    if (!HasNv12Planes(*m_source))
        ThrowInteropFailure("No data in cuda frame");
    const size_t width = static_cast<size_t>(m_source->width);
    const size_t height = static_cast<size_t>(m_source->height);
    CheckCudaResult(*cuda,
                    cuda->Memcpy2D(DeviceToArray(m_source->data[0], m_source->linesize[0], lumaArray, width, height)));
    CheckCudaResult(
        *cuda, cuda->Memcpy2D(DeviceToArray(m_source->data[1], m_source->linesize[1], chromaArray, width, height / 2)));
}

} // namespace Orvane::Proc::Codec
