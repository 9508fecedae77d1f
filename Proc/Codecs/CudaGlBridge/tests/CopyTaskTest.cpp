#include "FakeCuda.h"
#include "HwFrameChain.h"

#include "Proc/Codecs/CudaGlBridge/Cuda2OglCopyTask.h"
#include "Proc/Codecs/CudaGlBridge/CudaGlBridge.h"
#include "Proc/Codecs/CudaGlBridge/Ogl2CudaCopyTask.h"

#include "CudaDeviceManager/CudaDeviceManager.h"
#include "GlContextManager/DataVideoOGL.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Orvane;
using Testing::HwFrameChain;
using Testing::CudaFake::FakeCuda;
using Testing::CudaFake::Journal;

namespace {

class CopyTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_journal = std::make_shared<Journal>();
        std::shared_ptr<Journal> journal = m_journal;
        Proc::CudaDeviceManager::Instance().SetCudaFactory([journal] { return std::make_unique<FakeCuda>(journal); });
    }
    void TearDown() override { Proc::CudaDeviceManager::Instance().SetCudaFactory({}); }

    /// Runs the CUDA-to-OpenGL copy; the description of its failure, or
    /// empty.
    std::string CopyToOgl(HwFrameChain& chain, boost::intrusive_ptr<Proc::IDataVideo>* result = nullptr)
    {
        try {
            auto frame = Proc::Codec::CudaToOGL(chain.Safe());
            if (result)
                *result = frame;
        } catch (const Proc::ProcException& e) {
            return GetExceptionDescription(e);
        }
        return std::string();
    }

    /// Runs the OpenGL-to-CUDA task into the chain's frame.
    std::string CopyToCuda(HwFrameChain& chain, const boost::intrusive_ptr<Ogl::DataVideoOGL>& source)
    {
        boost::intrusive_ptr<Ogl::IOglTask> task(new Proc::Codec::Ogl2CudaCopyTask(&chain.frame, source));
        source->AttachTask(task);
        source->Execute();
        try {
            task->WaitForComplete();
        } catch (const Proc::ProcException& e) {
            return GetExceptionDescription(e);
        }
        return std::string();
    }

    std::shared_ptr<Journal> m_journal;
};

std::vector<std::string> ExpectedCalls(unsigned int luma, unsigned int chroma)
{
    const std::string l = std::to_string(luma);
    const std::string c = std::to_string(chroma);
    return {"pop",
            "push",
            "register " + l,
            "map " + l,
            "register " + c,
            "map " + c,
            "array " + l + " 0 0",
            "array " + c + " 0 0",
            "copy",
            "copy",
            "unmap " + c,
            "unregister " + c,
            "unmap " + l,
            "unregister " + l,
            "pop"};
}

TEST_F(CopyTaskTest, CudaToOglCopiesBothPlanesIntoTheTextures)
{
    HwFrameChain chain(6, 5);
    chain.frame.sample_aspect_ratio = AVRational{0, 1};
    boost::intrusive_ptr<Proc::IDataVideo> result;
    ASSERT_EQ(CopyToOgl(chain, &result), "");

    auto* ogl = dynamic_cast<Ogl::DataVideoOGL*>(result.get());
    ASSERT_NE(ogl, nullptr);
    EXPECT_EQ(ogl->GetPixFmt(), PIX_FMT_NV12);
    EXPECT_EQ(ogl->GetFrameInfo(), Conf::FrameInfo(6, 5, 0, 1)); // an unknown aspect passes unchanged
    const unsigned int luma = ogl->FrameData()->GetTexture(0).GetName();
    const unsigned int chroma = ogl->FrameData()->GetTexture(1).GetName();
    EXPECT_EQ(m_journal->calls, ExpectedCalls(luma, chroma));
    EXPECT_TRUE(m_journal->registered.empty());
    EXPECT_EQ(m_journal->interfaces, 1);
    EXPECT_EQ(m_journal->destroyed, 1);

    ASSERT_EQ(m_journal->copies.size(), 2u);
    const Proc::Cuda::CUDA_MEMCPY2D& lumaCopy = m_journal->copies[0];
    EXPECT_EQ(lumaCopy.srcMemoryType, Proc::Cuda::CU_MEMORYTYPE_DEVICE);
    EXPECT_EQ(lumaCopy.srcDevice, 0x10000u);
    EXPECT_EQ(lumaCopy.srcPitch, 512u);
    EXPECT_EQ(lumaCopy.dstMemoryType, Proc::Cuda::CU_MEMORYTYPE_ARRAY);
    EXPECT_EQ(lumaCopy.dstArray, FakeCuda::ArrayOf(luma));
    EXPECT_EQ(lumaCopy.WidthInBytes, 6u);
    EXPECT_EQ(lumaCopy.Height, 5u);
    const Proc::Cuda::CUDA_MEMCPY2D& chromaCopy = m_journal->copies[1];
    EXPECT_EQ(chromaCopy.srcDevice, 0x20000u);
    EXPECT_EQ(chromaCopy.dstArray, FakeCuda::ArrayOf(chroma));
    EXPECT_EQ(chromaCopy.WidthInBytes, 6u);
    EXPECT_EQ(chromaCopy.Height, 2u); // odd height: rounded down
    EXPECT_EQ(chromaCopy.srcXInBytes + chromaCopy.srcY + chromaCopy.dstXInBytes + chromaCopy.dstY, 0u);
}

TEST_F(CopyTaskTest, TexturesAreRegisteredForWritingAndThePushedContextIsTheFrames)
{
    HwFrameChain chain(4, 4);
    m_journal->failures["copy"] = 999; // stop inside, while everything is registered
    EXPECT_EQ(CopyToOgl(chain), "unknown error");
    EXPECT_TRUE(m_journal->registered.empty());
    EXPECT_TRUE(m_journal->pushed.empty()); // popped again
    EXPECT_EQ(m_journal->destroyed, m_journal->interfaces);
}

TEST_F(CopyTaskTest, MissingChromaPlaneFailsAfterMappingAndLeavesNothingRegistered)
{
    HwFrameChain chain(4, 4);
    chain.frame.data[1] = nullptr;
    EXPECT_EQ(CopyToOgl(chain), "No data in cuda frame");
    EXPECT_TRUE(m_journal->registered.empty());
    const auto arrays = std::count_if(m_journal->calls.begin(), m_journal->calls.end(),
                                      [](const std::string& call) { return call.rfind("array ", 0) == 0; });
    EXPECT_EQ(arrays, 2) << "the textures were mapped first";
    EXPECT_TRUE(m_journal->copies.empty());
    EXPECT_EQ(m_journal->calls.back(), "pop");
    EXPECT_EQ(m_journal->destroyed, 1);
}

TEST_F(CopyTaskTest, ZeroPitchIsNoData)
{
    HwFrameChain chain(4, 4);
    chain.frame.linesize[0] = 0;
    EXPECT_EQ(CopyToOgl(chain), "No data in cuda frame");
}

TEST_F(CopyTaskTest, FailedMappingUnregistersAtOnceAndUnwindsTheRest)
{
    HwFrameChain chain(4, 4);
    // Texture names come from the context manager; make the second mapping
    // of the run fail whatever its name.
    const auto probe = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 4));
    const unsigned int nextLuma = probe->FrameData()->GetTexture(1).GetName() + 1;
    const unsigned int nextChroma = nextLuma + 1;
    m_journal->failures["map " + std::to_string(nextChroma)] = 201;
    EXPECT_EQ(CopyToOgl(chain), "invalid context");
    const std::vector<std::string> tail(m_journal->calls.end() - 5, m_journal->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "map " + std::to_string(nextChroma), "unregister " + std::to_string(nextChroma),
                        "unmap " + std::to_string(nextLuma), "unregister " + std::to_string(nextLuma), "pop"}));
    EXPECT_TRUE(m_journal->registered.empty());
}

TEST_F(CopyTaskTest, FailedPushIsReportedWithTheDriversText)
{
    HwFrameChain chain(4, 4);
    m_journal->failures["push"] = 201;
    EXPECT_EQ(CopyToOgl(chain), "invalid context");
    EXPECT_EQ(m_journal->calls, (std::vector<std::string>{"pop", "push"}));
    EXPECT_EQ(m_journal->destroyed, 1);
}

TEST_F(CopyTaskTest, CodeWithoutDriverTextStillDescribesTheFailure)
{
    HwFrameChain chain(4, 4);
    m_journal->failures["copy"] = 42;
    EXPECT_EQ(CopyToOgl(chain), "CUDA error 42");
}

TEST_F(CopyTaskTest, OglToCudaReadsTheTexturesIntoDeviceMemory)
{
    HwFrameChain chain(8, 3);
    const auto source = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(8, 3));
    ASSERT_EQ(CopyToCuda(chain, source), "");
    const unsigned int luma = source->FrameData()->GetTexture(0).GetName();
    const unsigned int chroma = source->FrameData()->GetTexture(1).GetName();
    EXPECT_EQ(m_journal->calls, ExpectedCalls(luma, chroma));
    ASSERT_EQ(m_journal->copies.size(), 2u);
    EXPECT_EQ(m_journal->copies[0].srcMemoryType, Proc::Cuda::CU_MEMORYTYPE_ARRAY);
    EXPECT_EQ(m_journal->copies[0].srcArray, FakeCuda::ArrayOf(luma));
    EXPECT_EQ(m_journal->copies[0].dstMemoryType, Proc::Cuda::CU_MEMORYTYPE_DEVICE);
    EXPECT_EQ(m_journal->copies[0].dstDevice, 0x10000u);
    EXPECT_EQ(m_journal->copies[0].dstPitch, 512u);
    EXPECT_EQ(m_journal->copies[0].WidthInBytes, 8u);
    EXPECT_EQ(m_journal->copies[0].Height, 3u);
    EXPECT_EQ(m_journal->copies[1].srcArray, FakeCuda::ArrayOf(chroma));
    EXPECT_EQ(m_journal->copies[1].dstDevice, 0x20000u);
    EXPECT_EQ(m_journal->copies[1].Height, 1u);
    EXPECT_TRUE(m_journal->registered.empty());
}

TEST_F(CopyTaskTest, RegistrationFlagsFollowTheDirection)
{
    HwFrameChain toOgl(4, 4);
    ASSERT_EQ(CopyToOgl(toOgl), "");
    const unsigned int discard = Proc::Cuda::CU_GRAPHICS_REGISTER_FLAGS_WRITE_DISCARD;
    EXPECT_EQ(m_journal->registrationFlags, (std::vector<unsigned int>{discard, discard}));

    m_journal->registrationFlags.clear();
    HwFrameChain toCuda(4, 4);
    ASSERT_EQ(CopyToCuda(toCuda, Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 4))), "");
    const unsigned int readOnly = Proc::Cuda::CU_GRAPHICS_REGISTER_FLAGS_READ_ONLY;
    EXPECT_EQ(m_journal->registrationFlags, (std::vector<unsigned int>{readOnly, readOnly}));
}

TEST_F(CopyTaskTest, OglToCudaWithoutDestinationPlanesFailsAndUnwinds)
{
    HwFrameChain chain(4, 4);
    chain.frame.data[0] = nullptr;
    EXPECT_EQ(CopyToCuda(chain, Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 4))),
              "No data in cuda frame");
    EXPECT_TRUE(m_journal->registered.empty());
    EXPECT_TRUE(m_journal->pushed.empty());
    EXPECT_EQ(m_journal->destroyed, 1);
}

} // namespace
