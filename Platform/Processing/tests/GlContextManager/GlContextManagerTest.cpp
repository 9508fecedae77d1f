#include "GlContextManager/GlContextManager.h"
#include "GlContextManager/DataVideoOGL.h"
#include "GlContextManager/Frame.h"
#include "GlContextManager/IOglTask.h"
#include "GlContextManager/ShaderStorage.h"

#include "ProcBridge/ProcException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace Orvane;

namespace {

/// Records where and with what it ran; fails when asked to.
class RecordingTask : public Ogl::IOglTask
{
public:
    RecordingTask(std::vector<int>& order, int id, bool fail = false)
        : IOglTask(Ogl::OGL_CAPABILITY_CORE, nullptr), m_order(order), m_id(id), m_fail(fail)
    {
    }

    void Run(Ogl::OglCapability capability, const Ogl::ShaderStorage&) override
    {
        thread = std::this_thread::get_id();
        seen = capability;
        m_order.push_back(m_id);
        if (m_fail)
            throw std::runtime_error("task failed");
    }

    std::thread::id thread;
    Ogl::OglCapability seen = Ogl::OGL_CAPABILITY_COMPUTE;

private:
    std::vector<int>& m_order;
    const int m_id;
    const bool m_fail;
};

TEST(GlContextManager, ThisBuildHasNoOpenGl)
{
    Ogl::GlContextManager& manager = Ogl::GlContextManager::GetInstance();
    EXPECT_EQ(manager.GetOglVersion(), Ogl::OGL_CAPABILITY_NONE);
    EXPECT_EQ(manager.GetRenderer(), "");
}

TEST(GlContextManager, TasksRunInOrderOnTheContextThread)
{
    std::vector<int> order;
    boost::intrusive_ptr<RecordingTask> first(new RecordingTask(order, 1));
    boost::intrusive_ptr<RecordingTask> second(new RecordingTask(order, 2));
    auto frame = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(8, 6));
    frame->AttachTask(first);
    frame->AttachTask(second);
    frame->Execute();
    first->WaitForComplete();
    second->WaitForComplete();
    EXPECT_EQ(order, std::vector<int>({1, 2}));
    EXPECT_NE(first->thread, std::this_thread::get_id());
    EXPECT_EQ(first->thread, second->thread);
    EXPECT_EQ(first->seen, Ogl::OGL_CAPABILITY_NONE);
    EXPECT_EQ(first->GetRefCount(), 1u); // the manager let go of it
}

TEST(GlContextManager, FailureOfRunReachesTheWaitingThread)
{
    std::vector<int> order;
    boost::intrusive_ptr<RecordingTask> task(new RecordingTask(order, 1, true));
    Ogl::GlContextManager::GetInstance().Submit(task);
    EXPECT_THROW(task->WaitForComplete(), std::runtime_error);
}

TEST(GlContextManager, ReplacementAnswersUntilRestored)
{
    struct CardManager : Ogl::GlContextManager
    {
        Ogl::OglCapability GetOglVersion() const override { return Ogl::OGL_CAPABILITY_CORE; }
        std::string GetRenderer() const override { return "Test card"; }
    } card;
    Ogl::GlContextManager::SetInstance(&card);
    EXPECT_EQ(Ogl::GlContextManager::GetInstance().GetRenderer(), "Test card");
    std::vector<int> order;
    boost::intrusive_ptr<RecordingTask> task(new RecordingTask(order, 1));
    Ogl::GlContextManager::GetInstance().Submit(task);
    task->WaitForComplete();
    EXPECT_EQ(task->seen, Ogl::OGL_CAPABILITY_CORE);
    Ogl::GlContextManager::SetInstance(nullptr);
    EXPECT_EQ(Ogl::GlContextManager::GetInstance().GetRenderer(), "");
}

TEST(DataVideoOGL, Nv12FrameHasLumaAndChromaTextures)
{
    auto frame = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, Conf::FrameInfo(9, 5, 0, 1));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_NV12);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(9, 5, 0, 1));
    ASSERT_EQ(frame->GetPlanesCount(), 2u);
    const Ogl::Texture& luma = frame->FrameData()->GetTexture(0);
    const Ogl::Texture& chroma = frame->FrameData()->GetTexture(1);
    EXPECT_NE(luma.GetName(), 0u);
    EXPECT_NE(luma.GetName(), chroma.GetName());
    EXPECT_EQ(luma.GetWidth(), 9u);
    EXPECT_EQ(luma.GetHeight(), 5u);
    EXPECT_EQ(chroma.GetWidth(), 5u);
    EXPECT_EQ(chroma.GetHeight(), 3u);
    EXPECT_THROW(frame->FrameData()->GetTexture(2), std::out_of_range);
}

TEST(DataVideoOGL, PixelsAreNotInSystemMemory)
{
    auto frame = Ogl::DataVideoOGL::Create(PIX_FMT_BGRA, Conf::FrameInfo(4, 4));
    EXPECT_TRUE(frame->GetPlane(0).IsEmpty());
    EXPECT_THROW(frame->Crop(0, 0, 2, 2), std::runtime_error);
    EXPECT_THROW(frame->Fill(Proc::Color()), std::runtime_error);
    EXPECT_THROW(frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP), std::runtime_error);
    frame->SetTime(5);
    const auto copy = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    auto* shared = dynamic_cast<Ogl::DataVideoOGL*>(copy.get());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->FrameData(), frame->FrameData());
    EXPECT_EQ(shared->GetTime(), 5);
}

TEST(DataVideoOGL, ConversionToNv12NeedsAContextUnlessAlreadyNv12)
{
    const Ogl::ShaderStorage shaders;
    auto nv12 = Ogl::Frame::Create(PIX_FMT_NV12, Conf::FrameInfo(2, 2));
    EXPECT_EQ(nv12->ConvertToNV12(shaders), nv12);
    auto bgra = Ogl::Frame::Create(PIX_FMT_BGRA, Conf::FrameInfo(2, 2));
    EXPECT_THROW(bgra->ConvertToNV12(shaders), Proc::ProcException);
    EXPECT_THROW(Ogl::Frame::Create(PIX_FMT_NV12, Conf::FrameInfo(0, 2)), Proc::ProcException);
}

} // namespace
