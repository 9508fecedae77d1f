#pragma once

#include "CudaDeviceManager/ICuda.h"

namespace Orvane::Proc::Codec {

/// Makes a frame's CUDA context current on this thread for a scope: pops
/// whatever context is current (result not tested), pushes the frame's
/// (throws on failure) and pops it again on exit.
class CudaContextGuard
{
public:
    CudaContextGuard(ICuda& cuda, Cuda::CUcontext context);
    CudaContextGuard(const CudaContextGuard&) = delete;
    CudaContextGuard& operator=(const CudaContextGuard&) = delete;
    ~CudaContextGuard();

private:
    ICuda& m_cuda;
};

} // namespace Orvane::Proc::Codec
