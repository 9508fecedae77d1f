#include "FakeCuda.h"
#include "HwFrameChain.h"

#include "Proc/Codecs/CudaGlBridge/CudaGlBridge.h"
#include "Proc/Codecs/CudaGlBridge/Ogl2CudaCopyTask.h"

#include "CudaDeviceManager/CudaDeviceManager.h"
#include "GlContextManager/DataVideoOGL.h"
#include "GlContextManager/GlContextManager.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylException/Exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

using namespace Orvane;
using Testing::HwFrameChain;

namespace {

/// A context manager that plays a graphics card: a capability, a renderer
/// string, and a count of renderer reads.
class FakeContextManager : public Ogl::GlContextManager
{
public:
    FakeContextManager(Ogl::OglCapability capability, std::string renderer)
        : m_capability(capability), m_renderer(std::move(renderer))
    {
        Ogl::GlContextManager::SetInstance(this);
    }
    ~FakeContextManager() override { Ogl::GlContextManager::SetInstance(nullptr); }

    Ogl::OglCapability GetOglVersion() const override { return m_capability; }
    std::string GetRenderer() const override
    {
        ++rendererReads;
        return m_renderer;
    }

    mutable std::atomic<int> rendererReads{0};

private:
    const Ogl::OglCapability m_capability;
    const std::string m_renderer;
};

struct RendererCase
{
    const char* name;
    Ogl::OglCapability capability;
    const char* renderer;
    bool expected;
};

class CudaOglCompatibility : public ::testing::TestWithParam<RendererCase>
{};

TEST_P(CudaOglCompatibility, FollowsCapabilityAndRendererWords)
{
    FakeContextManager manager(GetParam().capability, GetParam().renderer);
    EXPECT_EQ(Proc::Codec::CheckCudaOGLCompatibility(), GetParam().expected);
    if (GetParam().capability <= Ogl::OGL_CAPABILITY_LEGACY) {
        EXPECT_EQ(manager.rendererReads, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, CudaOglCompatibility,
    ::testing::Values(RendererCase{"LegacyNvidia", Ogl::OGL_CAPABILITY_LEGACY, "NVIDIA GeForce GTX 1080", false},
                      RendererCase{"NoContext", Ogl::OGL_CAPABILITY_NONE, "NVIDIA", false},
                      RendererCase{"GeForce", Ogl::OGL_CAPABILITY_CORE, "NVIDIA GeForce RTX 3060/PCIe/SSE2", true},
                      RendererCase{"QuadroUpper", Ogl::OGL_CAPABILITY_CORE, "QUADRO P4000", true},
                      RendererCase{"NvsMixed", Ogl::OGL_CAPABILITY_COMPUTE, "Nvs 510", true},
                      RendererCase{"Titan", Ogl::OGL_CAPABILITY_CORE, "TITAN RTX", true},
                      RendererCase{"Tesla", Ogl::OGL_CAPABILITY_CORE, "Tesla T4", true},
                      RendererCase{"Intel", Ogl::OGL_CAPABILITY_CORE, "Mesa Intel(R) UHD Graphics 620", false},
                      RendererCase{"Radeon", Ogl::OGL_CAPABILITY_COMPUTE, "AMD Radeon RX 6800", false},
                      RendererCase{"Empty", Ogl::OGL_CAPABILITY_CORE, "", false}),
    Testing::RowName());

TEST(CudaOglCompatibility, ThisMachineHasNoInterop)
{
    EXPECT_FALSE(Proc::Codec::CheckCudaOGLCompatibility());
}

std::string DescriptionOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Proc::ProcException& e) {
        return GetExceptionDescription(e);
    }
    return "<nothing thrown>";
}

struct ChainCase
{
    const char* name;
    std::function<void(HwFrameChain&)> breakLink;
    const char* cudaToOgl;
    const char* oglToCuda;
};

class CudaChainErrors : public ::testing::TestWithParam<ChainCase>
{};

TEST_P(CudaChainErrors, EachMissingLinkHasItsMessage)
{
    HwFrameChain chain(4, 2);
    GetParam().breakLink(chain);
    EXPECT_EQ(DescriptionOf([&] { Proc::Codec::CudaToOGL(chain.Safe()); }), GetParam().cudaToOgl);

    // The same chain as the destination of a copy from OpenGL.
    auto source = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 2));
    boost::intrusive_ptr<Ogl::IOglTask> task(new Proc::Codec::Ogl2CudaCopyTask(&chain.frame, source));
    source->AttachTask(task);
    source->Execute();
    EXPECT_EQ(DescriptionOf([&] { task->WaitForComplete(); }), GetParam().oglToCuda);
}

INSTANTIATE_TEST_SUITE_P(
    Links, CudaChainErrors,
    ::testing::Values(ChainCase{"NoFramesContext", [](HwFrameChain& c) { c.frame.hw_frames_ctx = nullptr; },
                                "No HW frame contex", "No HW frame context"},
                      ChainCase{"EmptyFramesReference", [](HwFrameChain& c) { c.framesRef.data = nullptr; },
                                "No HW frame contex", "No HW frame context"},
                      ChainCase{"NoDeviceContext", [](HwFrameChain& c) { c.framesContext.device_ctx = nullptr; },
                                "No HW device context", "No HW device context"},
                      ChainCase{"NoCudaDeviceContext", [](HwFrameChain& c) { c.deviceContext.hwctx = nullptr; },
                                "No HW FF cuda device context", "No HW FF cuda device context"},
                      ChainCase{"NoCudaContext", [](HwFrameChain& c) { c.cudaContext.cuda_ctx = nullptr; },
                                "No HW cuda device context", "No HW cuda device context"},
                      ChainCase{"NoCudaLibrary", [](HwFrameChain&) {}, "There is no cuda library",
                                "There is no cuda library"}),
    Testing::RowName());

TEST(OglToCuda, NonOpenGlFrameIsRefusedFirst)
{
    const auto memoryFrame = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 2));
    EXPECT_EQ(DescriptionOf([&] { Proc::Codec::OGLToCuda(memoryFrame, nullptr); }), "No OGL frame");
    EXPECT_EQ(DescriptionOf([&] { Proc::Codec::OGLToCuda(nullptr, nullptr); }), "No OGL frame");
}

TEST(OglToCuda, FramesContextMustBeGiven)
{
    const auto oglFrame = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 2));
    EXPECT_EQ(DescriptionOf([&] { Proc::Codec::OGLToCuda(oglFrame, nullptr); }), "No HW frame context");
}

TEST(OglToCuda, ThisFrameworkMakesNoHardwareFrames)
{
    // The copy task itself is tested on a hand-made hardware frame; here the
    // framework's frame factory already refuses the hardware context.
    HwFrameChain chain(4, 2);
    const auto oglFrame = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 2));
    EXPECT_THROW(Proc::Codec::OGLToCuda(oglFrame, &chain.framesRef), std::invalid_argument);
}

} // namespace
