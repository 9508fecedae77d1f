#pragma once

#include "CudaDeviceManager/ICuda.h"

namespace Orvane::Proc::Codec {

/// One OpenGL texture registered with CUDA and mapped on the default stream
/// for a scope; on exit it is unmapped and unregistered. A failed mapping
/// unregisters the texture before the failure is thrown.
class MappedTexture
{
public:
    /// `flags`: CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD when CUDA writes the
    /// texture, CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY when it reads it.
    MappedTexture(ICuda& cuda, unsigned int texture, unsigned int flags);
    MappedTexture(const MappedTexture&) = delete;
    MappedTexture& operator=(const MappedTexture&) = delete;
    ~MappedTexture();

    /// The CUDA array of the mapped texture (sub-resource 0, mip level 0).
    Cuda::CUarray GetArray();

private:
    ICuda& m_cuda;
    Cuda::CUgraphicsResource m_resource = nullptr;
};

} // namespace Orvane::Proc::Codec
