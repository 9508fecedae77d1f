#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawerEventHandlerUI.h"
#include "TestSupport/Framework/TestFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using Handler = PhotoCore::IDrawerEventHandler;

/// Overrides only two of the seven operations; the others run into the
/// empty defaults.
class RecordingHandler : public DrawerEventHandlerUI
{
public:
    std::optional<Handler::DrawerEventFrame> frame;
    bool frameOnGuiThread = false;
    int temporaryCalls = 0;
    uint32_t temporaryRefCount = 0;
    uint32_t temporaryWidth = 0;
    int* deaths = nullptr;

    ~RecordingHandler() override
    {
        if (deaths)
            ++*deaths;
    }

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override
    {
        frame = event;
        frameOnGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override
    {
        ++temporaryCalls;
        temporaryRefCount = event.frame->GetRefCount();
        temporaryWidth = event.frame->GetFrameInfo().width;
    }
};

void WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(DrawerEventHandlerUITest, AWorkersFrameEventReachesTheGuiThreadIntact)
{
    RecordingHandler handler;
    std::thread worker([&handler] {
        auto event = std::make_unique<Handler::DrawerEventFrame>();
        event->file = "PhotoCoreUndo.cpp";
        event->text = "operation finished";
        event->line = 214;
        event->status = 2;
        handler.HandleFrame(*event);
        // The core reuses or frees its record at once.
        event->text = "overwritten";
        event.reset();
    });
    worker.join();
    EXPECT_FALSE(handler.frame);
    WaitFor([&] { return handler.frame.has_value(); });
    ASSERT_TRUE(handler.frame);
    EXPECT_TRUE(handler.frameOnGuiThread);
    EXPECT_EQ(handler.frame->file, "PhotoCoreUndo.cpp");
    EXPECT_EQ(handler.frame->text, "operation finished");
    EXPECT_EQ(handler.frame->line, 214);
    EXPECT_EQ(handler.frame->status, 2);
}

TEST(DrawerEventHandlerUITest, AnEventPublishedOnTheGuiThreadAlsoWaitsForTheLoop)
{
    RecordingHandler handler;
    Handler::DrawerEventFrame event;
    event.status = 1;
    static_cast<Handler&>(handler).HandleFrame(event);
    EXPECT_FALSE(handler.frame);
    // The operations not overridden are no-ops.
    static_cast<Handler&>(handler).HandleUndo(Handler::DrawerEventUndo());
    static_cast<Handler&>(handler).HandleToolIdChange(Handler::DrawerEventToolIdChange());
    QCoreApplication::processEvents();
    ASSERT_TRUE(handler.frame);
    EXPECT_EQ(handler.frame->status, 1);
}

TEST(DrawerEventHandlerUITest, ATemporaryFrameLivesUntilItsHandlerReturns)
{
    RecordingHandler handler;
    {
        Handler::DrawerEventFrameTemporary event;
        event.frame = Testing::TestFrames::Make(PIX_FMT_RGB24, 7, 5);
        handler.HandleFrameTemporary(event);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.temporaryCalls, 1);
    EXPECT_EQ(handler.temporaryWidth, 7u);
    // The pending copy held the only reference left; it goes with the copy.
    EXPECT_EQ(handler.temporaryRefCount, 1u);
}

TEST(DrawerEventHandlerUITest, AHandlerDestroyedWithEventsPendingRunsNone)
{
    int deaths = 0;
    auto handler = std::make_unique<RecordingHandler>();
    handler->deaths = &deaths;
    auto frame = Testing::TestFrames::Make(PIX_FMT_RGB24, 4, 4);
    Handler::DrawerEventFrameTemporary event;
    event.frame = frame;
    handler->HandleFrameTemporary(event);
    handler->HandleFrame(Handler::DrawerEventFrame());
    event.frame.reset();
    EXPECT_EQ(frame->GetRefCount(), 2u);
    handler.reset();
    ASSERT_EQ(deaths, 1);
    // Running the loop now would call into the destroyed handler if anything
    // were left; the discarded copy released its frame.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetRefCount(), 1u);
}

} // namespace
