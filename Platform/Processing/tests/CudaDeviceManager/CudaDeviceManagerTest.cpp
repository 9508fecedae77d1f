#include "CudaDeviceManager/CudaDeviceManager.h"
#include "CudaDeviceManager/ICuda.h"
#include "XylDyLib/DyLib.h"

#include <cstddef>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

/// Answers every call with one code.
class ConstantCuda : public Proc::ICuda
{
public:
    explicit ConstantCuda(Proc::Cuda::CUresult result) : m_result(result) {}
    Proc::Cuda::CUresult CtxPushCurrent(Proc::Cuda::CUcontext) override { return m_result; }
    Proc::Cuda::CUresult CtxPopCurrent(Proc::Cuda::CUcontext*) override { return m_result; }
    Proc::Cuda::CUresult Memcpy2D(const Proc::Cuda::CUDA_MEMCPY2D&) override { return m_result; }
    Proc::Cuda::CUresult GraphicsGLRegisterImage(Proc::Cuda::CUgraphicsResource*, unsigned int, unsigned int,
                                                 unsigned int) override
    {
        return m_result;
    }
    Proc::Cuda::CUresult GraphicsUnregisterResource(Proc::Cuda::CUgraphicsResource) override { return m_result; }
    Proc::Cuda::CUresult GraphicsMapResources(unsigned int, Proc::Cuda::CUgraphicsResource*,
                                              Proc::Cuda::CUstream) override
    {
        return m_result;
    }
    Proc::Cuda::CUresult GraphicsUnmapResources(unsigned int, Proc::Cuda::CUgraphicsResource*,
                                                Proc::Cuda::CUstream) override
    {
        return m_result;
    }
    Proc::Cuda::CUresult GraphicsSubResourceGetMappedArray(Proc::Cuda::CUarray*, Proc::Cuda::CUgraphicsResource,
                                                           unsigned int, unsigned int) override
    {
        return m_result;
    }
    std::string GetErrorString(Proc::Cuda::CUresult) override { return "constant"; }

private:
    const Proc::Cuda::CUresult m_result;
};

TEST(CudaDeviceManager, MachineWithoutCudaDriverGivesNoInterface)
{
    Core::DyLib driver;
    if (driver.Open(ioPath("libcuda.so.1")))
        GTEST_SKIP() << "This machine has a CUDA driver";
    EXPECT_EQ(Proc::CudaDeviceManager::Instance().CreateCuda(), nullptr);
}

TEST(CudaDeviceManager, FactoryReplacesTheDriverUntilCleared)
{
    Proc::CudaDeviceManager& manager = Proc::CudaDeviceManager::Instance();
    manager.SetCudaFactory([] { return std::make_unique<ConstantCuda>(700); });
    std::unique_ptr<Proc::ICuda> cuda = manager.CreateCuda();
    ASSERT_NE(cuda, nullptr);
    EXPECT_EQ(cuda->Memcpy2D(Proc::Cuda::CUDA_MEMCPY2D()), 700);
    manager.SetCudaFactory({});
    EXPECT_EQ(manager.CreateCuda(), nullptr);
}

TEST(CudaDeviceManager, CopyDescriptionLaysOutLikeTheDriverStructure)
{
    // cuMemcpy2D reads 16 fields of 8 bytes on a 64-bit machine.
    EXPECT_EQ(sizeof(Proc::Cuda::CUDA_MEMCPY2D), 16u * 8u);
    EXPECT_EQ(offsetof(Proc::Cuda::CUDA_MEMCPY2D, dstXInBytes), 7u * 8u);
    EXPECT_EQ(offsetof(Proc::Cuda::CUDA_MEMCPY2D, Height), 15u * 8u);
}

} // namespace
