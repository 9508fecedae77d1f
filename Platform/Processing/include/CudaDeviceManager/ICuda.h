#pragma once

#include "ProcFrameworkExport.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// The CUDA driver's handles and values, laid out as the driver API
/// declares them.
namespace Cuda {

typedef int CUresult;
typedef struct CUctx_st* CUcontext;
typedef struct CUarray_st* CUarray;
typedef struct CUgraphicsResource_st* CUgraphicsResource;
typedef struct CUstream_st* CUstream;
typedef unsigned long long CUdeviceptr;

constexpr CUresult CUDA_SUCCESS = 0;

enum CUmemorytype : int
{
    CU_MEMORYTYPE_HOST = 1,
    CU_MEMORYTYPE_DEVICE = 2,
    CU_MEMORYTYPE_ARRAY = 3,
    CU_MEMORYTYPE_UNIFIED = 4,
};

constexpr unsigned int CU_GRAPHICS_REGISTER_FLAGS_NONE = 0x00;
constexpr unsigned int CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY = 0x01;
constexpr unsigned int CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD = 0x02;

/// OpenGL's 2D texture target, as cuGraphicsGLRegisterImage takes it.
constexpr unsigned int GL_TEXTURE_2D = 0x0DE1;

/// One two-dimensional copy (cuMemcpy2D).
struct CUDA_MEMCPY2D
{
    size_t srcXInBytes = 0;
    size_t srcY = 0;
    CUmemorytype srcMemoryType = CUmemorytype(0);
    const void* srcHost = nullptr;
    CUdeviceptr srcDevice = 0;
    CUarray srcArray = nullptr;
    size_t srcPitch = 0;

    size_t dstXInBytes = 0;
    size_t dstY = 0;
    CUmemorytype dstMemoryType = CUmemorytype(0);
    void* dstHost = nullptr;
    CUdeviceptr dstDevice = 0;
    CUarray dstArray = nullptr;
    size_t dstPitch = 0;

    size_t WidthInBytes = 0;
    size_t Height = 0;
};

} // namespace Cuda

/// The CUDA driver operations the frame bridges use, each answering the
/// driver's result code (CUDA_SUCCESS or an error). Made by the CUDA device
/// manager; the user destroys the object when done. One thread at a time.
class PROCFRAMEWORK_EXPORT ICuda
{
public:
    virtual ~ICuda();

    virtual Cuda::CUresult CtxPushCurrent(Cuda::CUcontext context) = 0;
    virtual Cuda::CUresult CtxPopCurrent(Cuda::CUcontext* context) = 0;
    virtual Cuda::CUresult Memcpy2D(const Cuda::CUDA_MEMCPY2D& copy) = 0;
    virtual Cuda::CUresult GraphicsGLRegisterImage(Cuda::CUgraphicsResource* resource, unsigned int texture,
                                                   unsigned int target, unsigned int flags) = 0;
    virtual Cuda::CUresult GraphicsUnregisterResource(Cuda::CUgraphicsResource resource) = 0;
    virtual Cuda::CUresult GraphicsMapResources(unsigned int count, Cuda::CUgraphicsResource* resources,
                                                Cuda::CUstream stream) = 0;
    virtual Cuda::CUresult GraphicsUnmapResources(unsigned int count, Cuda::CUgraphicsResource* resources,
                                                  Cuda::CUstream stream) = 0;
    virtual Cuda::CUresult GraphicsSubResourceGetMappedArray(Cuda::CUarray* array, Cuda::CUgraphicsResource resource,
                                                             unsigned int arrayIndex, unsigned int mipLevel) = 0;
    /// The driver's text for a result code; empty when it has none.
    virtual std::string GetErrorString(Cuda::CUresult result) = 0;
};

} // namespace Orvane::Proc
