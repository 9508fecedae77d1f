#include "Proc/Codecs/CudaGlBridge/Details/MappedTexture.h"

#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"

namespace Orvane::Proc::Codec {

MappedTexture::MappedTexture(ICuda& cuda, unsigned int texture, unsigned int flags) : m_cuda(cuda)
{
    CheckCudaResult(m_cuda, m_cuda.GraphicsGLRegisterImage(&m_resource, texture, Cuda::GL_TEXTURE_2D, flags));
    const Cuda::CUresult mapped = m_cuda.GraphicsMapResources(1, &m_resource, nullptr);
    if (mapped != Cuda::CUDA_SUCCESS) {
        m_cuda.GraphicsUnregisterResource(m_resource);
        CheckCudaResult(m_cuda, mapped);
    }
}

MappedTexture::~MappedTexture()
{
    m_cuda.GraphicsUnmapResources(1, &m_resource, nullptr);
    m_cuda.GraphicsUnregisterResource(m_resource);
}

Cuda::CUarray MappedTexture::GetArray()
{
    Cuda::CUarray array = nullptr;
    CheckCudaResult(m_cuda, m_cuda.GraphicsSubResourceGetMappedArray(&array, m_resource, 0, 0));
    return array;
}

} // namespace Orvane::Proc::Codec
