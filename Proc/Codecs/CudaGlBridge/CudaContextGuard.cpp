#include "Proc/Codecs/CudaGlBridge/Details/CudaContextGuard.h"

#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"

namespace Orvane::Proc::Codec {

CudaContextGuard::CudaContextGuard(ICuda& cuda, Cuda::CUcontext context) : m_cuda(cuda)
{
    Cuda::CUcontext previous = nullptr;
    m_cuda.CtxPopCurrent(&previous);
    CheckCudaResult(m_cuda, m_cuda.CtxPushCurrent(context));
}

CudaContextGuard::~CudaContextGuard()
{
    Cuda::CUcontext popped = nullptr;
    m_cuda.CtxPopCurrent(&popped);
}

} // namespace Orvane::Proc::Codec
