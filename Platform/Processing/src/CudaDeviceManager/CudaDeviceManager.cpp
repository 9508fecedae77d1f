#include "CudaDeviceManager/CudaDeviceManager.h"

#include "CudaDeviceManager/ICuda.h"

#include "XylDyLib/DyLib.h"

#include <glog/logging.h>

#include <utility>

namespace Orvane::Proc {

namespace {

using namespace Cuda;

/// The driver's entry points, resolved once; all set or the driver is
/// unusable.
struct DriverEntries
{
    CUresult (*init)(unsigned int) = nullptr;
    CUresult (*deviceGetCount)(int*) = nullptr;
    CUresult (*ctxPushCurrent)(CUcontext) = nullptr;
    CUresult (*ctxPopCurrent)(CUcontext*) = nullptr;
    CUresult (*memcpy2D)(const CUDA_MEMCPY2D*) = nullptr;
    CUresult (*graphicsGLRegisterImage)(CUgraphicsResource*, unsigned int, unsigned int, unsigned int) = nullptr;
    CUresult (*graphicsUnregisterResource)(CUgraphicsResource) = nullptr;
    CUresult (*graphicsMapResources)(unsigned int, CUgraphicsResource*, CUstream) = nullptr;
    CUresult (*graphicsUnmapResources)(unsigned int, CUgraphicsResource*, CUstream) = nullptr;
    CUresult (*graphicsSubResourceGetMappedArray)(CUarray*, CUgraphicsResource, unsigned int, unsigned int) = nullptr;
    CUresult (*getErrorString)(CUresult, const char**) = nullptr;
};

template <typename Function>
bool Resolve(const Core::DyLib& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.GetProc(name));
    return function != nullptr;
}

/// The driver of this machine, or null when there is none or it has no
/// device. Loaded once and kept for the life of the process.
const DriverEntries* LoadDriver()
{
    static const DriverEntries* const driver = []() -> const DriverEntries* {
        Core::DyLib library;
        if (!library.Open(ioPath(std::string("libcuda.so.1")))) {
            VLOG(20) << "No CUDA driver: " << library.GetLastError();
            return nullptr;
        }
        static DriverEntries entries;
        const bool complete =
            Resolve(library, "cuInit", entries.init) && Resolve(library, "cuDeviceGetCount", entries.deviceGetCount)
            && Resolve(library, "cuCtxPushCurrent_v2", entries.ctxPushCurrent)
            && Resolve(library, "cuCtxPopCurrent_v2", entries.ctxPopCurrent)
            && Resolve(library, "cuMemcpy2D_v2", entries.memcpy2D)
            && Resolve(library, "cuGraphicsGLRegisterImage", entries.graphicsGLRegisterImage)
            && Resolve(library, "cuGraphicsUnregisterResource", entries.graphicsUnregisterResource)
            && Resolve(library, "cuGraphicsMapResources", entries.graphicsMapResources)
            && Resolve(library, "cuGraphicsUnmapResources", entries.graphicsUnmapResources)
            && Resolve(library, "cuGraphicsSubResourceGetMappedArray", entries.graphicsSubResourceGetMappedArray)
            && Resolve(library, "cuGetErrorString", entries.getErrorString);
        if (!complete) {
            LOG(WARNING) << "The CUDA driver lacks entry points the frame bridges need";
            return nullptr;
        }
        int devices = 0;
        if (entries.init(0) != CUDA_SUCCESS || entries.deviceGetCount(&devices) != CUDA_SUCCESS || devices <= 0) {
            VLOG(20) << "The CUDA driver finds no device";
            return nullptr;
        }
        library.Detach();
        return &entries;
    }();
    return driver;
}

/// ICuda over the driver's entry points.
class DriverCuda final : public ICuda
{
public:
    explicit DriverCuda(const DriverEntries& entries) : m_entries(entries) {}

    CUresult CtxPushCurrent(CUcontext context) override { return m_entries.ctxPushCurrent(context); }
    CUresult CtxPopCurrent(CUcontext* context) override { return m_entries.ctxPopCurrent(context); }
    CUresult Memcpy2D(const CUDA_MEMCPY2D& copy) override { return m_entries.memcpy2D(&copy); }
    CUresult GraphicsGLRegisterImage(CUgraphicsResource* resource, unsigned int texture, unsigned int target,
                                     unsigned int flags) override
    {
        return m_entries.graphicsGLRegisterImage(resource, texture, target, flags);
    }
    CUresult GraphicsUnregisterResource(CUgraphicsResource resource) override
    {
        return m_entries.graphicsUnregisterResource(resource);
    }
    CUresult GraphicsMapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream) override
    {
        return m_entries.graphicsMapResources(count, resources, stream);
    }
    CUresult GraphicsUnmapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream) override
    {
        return m_entries.graphicsUnmapResources(count, resources, stream);
    }
    CUresult GraphicsSubResourceGetMappedArray(CUarray* array, CUgraphicsResource resource, unsigned int arrayIndex,
                                               unsigned int mipLevel) override
    {
        return m_entries.graphicsSubResourceGetMappedArray(array, resource, arrayIndex, mipLevel);
    }
    std::string GetErrorString(CUresult result) override
    {
        const char* text = nullptr;
        if (m_entries.getErrorString(result, &text) != CUDA_SUCCESS || text == nullptr)
            return std::string();
        return text;
    }

private:
    const DriverEntries& m_entries;
};

} // namespace

CudaDeviceManager& CudaDeviceManager::Instance()
{
    static CudaDeviceManager instance;
    return instance;
}

CudaDeviceManager::CudaDeviceManager() = default;
CudaDeviceManager::~CudaDeviceManager() = default;

std::unique_ptr<ICuda> CudaDeviceManager::CreateCuda() const
{
    CudaFactory factory;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        factory = m_factory;
    }
    if (factory)
        return factory();
    const DriverEntries* driver = LoadDriver();
    if (driver == nullptr)
        return nullptr;
    return std::make_unique<DriverCuda>(*driver);
}

void CudaDeviceManager::SetCudaFactory(CudaFactory factory)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_factory = std::move(factory);
}

} // namespace Orvane::Proc
