#pragma once

#include "ProcFrameworkExport.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Orvane::Proc {

class ICuda;

/// Finds the CUDA driver of the machine (libcuda) and hands out interfaces to
/// it. Without a driver, or without a CUDA device, there is no interface.
/// Any thread.
/// @code
/// std::unique_ptr<Proc::ICuda> cuda = Proc::CudaDeviceManager::Instance().CreateCuda();
/// if (!cuda)
///     return; // no CUDA here
/// @endcode
class PROCFRAMEWORK_EXPORT CudaDeviceManager
{
public:
    typedef std::function<std::unique_ptr<ICuda>()> CudaFactory;

    static CudaDeviceManager& Instance();

    CudaDeviceManager(const CudaDeviceManager&) = delete;
    CudaDeviceManager& operator=(const CudaDeviceManager&) = delete;

    /// A new interface to the driver; null when the machine has none.
    std::unique_ptr<ICuda> CreateCuda() const;
    /// Makes interfaces with `factory` instead of the driver (tests); an
    /// empty function restores the driver.
    void SetCudaFactory(CudaFactory factory);

private:
    CudaDeviceManager();
    ~CudaDeviceManager();

    mutable std::mutex m_mutex;
    CudaFactory m_factory;
};

} // namespace Orvane::Proc
