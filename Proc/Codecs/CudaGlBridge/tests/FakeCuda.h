#pragma once

#include "CudaDeviceManager/ICuda.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Testing::CudaFake {

using namespace Orvane::Proc::Cuda;

/// What the fake driver saw, shared by every interface it made.
struct Journal
{
    std::vector<std::string> calls;
    std::vector<CUDA_MEMCPY2D> copies;
    /// Texture name -> flags, while registered.
    std::map<unsigned int, unsigned int> registered;
    /// Flags of every registration, in order.
    std::vector<unsigned int> registrationFlags;
    std::vector<CUcontext> pushed;
    int interfaces = 0;
    int destroyed = 0;
    /// Call name -> the result it answers (success when absent).
    std::map<std::string, CUresult> failures;
    /// Texts of result codes; none for codes not listed.
    std::map<CUresult, std::string> texts{{201, "invalid context"}, {999, "unknown error"}};
};

/// A CUDA driver in memory: records calls, hands out resources and arrays
/// named after the textures, fails where the journal says.
class FakeCuda final : public Orvane::Proc::ICuda
{
public:
    explicit FakeCuda(std::shared_ptr<Journal> journal);
    ~FakeCuda() override;

    CUresult CtxPushCurrent(CUcontext context) override;
    CUresult CtxPopCurrent(CUcontext* context) override;
    CUresult Memcpy2D(const CUDA_MEMCPY2D& copy) override;
    CUresult GraphicsGLRegisterImage(CUgraphicsResource* resource, unsigned int texture, unsigned int target,
                                     unsigned int flags) override;
    CUresult GraphicsUnregisterResource(CUgraphicsResource resource) override;
    CUresult GraphicsMapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream) override;
    CUresult GraphicsUnmapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream) override;
    CUresult GraphicsSubResourceGetMappedArray(CUarray* array, CUgraphicsResource resource, unsigned int arrayIndex,
                                               unsigned int mipLevel) override;
    std::string GetErrorString(CUresult result) override;

    /// The resource, and the array, the fake hands out for a texture.
    static CUgraphicsResource ResourceOf(unsigned int texture);
    static CUarray ArrayOf(unsigned int texture);

private:
    CUresult Answer(const std::string& call);

    std::shared_ptr<Journal> m_journal;
};

} // namespace Orvane::Testing::CudaFake
