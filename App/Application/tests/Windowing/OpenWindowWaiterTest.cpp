#include "App/Application/Windowing/OpenWindowWaiter.h"
#include "App/Application/tests/LinksTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <atomic>

using namespace Orvane;

namespace {

constexpr int kPasses = 40;
constexpr int kIntervalMs = 25;
constexpr int kFullWaitMs = kPasses * kIntervalMs;

class OpenWindowWaiterTest : public ::testing::Test
{
protected:
    /// Counts Finished as it is emitted, on the worker thread.
    void Watch(App::OpenWindowWaiter& waiter, std::atomic<int>& finished)
    {
        QObject::connect(&waiter, &App::OpenWindowWaiter::Finished, [&finished]() { ++finished; });
    }

    Testing::ScopedQApplication application;
};

TEST_F(OpenWindowWaiterTest, VisibleWindowAtStartEndsTheWaitAfterOnePause)
{
    QWidget window;
    window.show();
    App::OpenWindowWaiter waiter(kPasses, kIntervalMs);
    std::atomic<int> finished{0};
    Watch(waiter, finished);
    QElapsedTimer timer;
    timer.start();
    waiter.Start();
    ASSERT_TRUE(Testing::WaitFor([&] { return finished == 1; }));
    EXPECT_GE(timer.elapsed(), kIntervalMs - 5);
    EXPECT_LT(timer.elapsed(), kFullWaitMs / 2);
}

TEST_F(OpenWindowWaiterTest, HiddenWindowsDoNotCountAndTheWaitEndsAfterAllPasses)
{
    QWidget hidden;
    hidden.show();
    hidden.hide();
    QWidget neverShown;
    App::OpenWindowWaiter waiter(kPasses, kIntervalMs);
    std::atomic<int> finished{0};
    Watch(waiter, finished);
    QElapsedTimer timer;
    timer.start();
    waiter.Start();
    ASSERT_TRUE(Testing::WaitFor([&] { return finished == 1; }));
    EXPECT_GE(timer.elapsed(), kFullWaitMs - 5);
}

TEST_F(OpenWindowWaiterTest, WindowShownDuringTheWaitEndsIt)
{
    App::OpenWindowWaiter waiter(kPasses, kIntervalMs);
    std::atomic<int> finished{0};
    Watch(waiter, finished);
    QElapsedTimer timer;
    timer.start();
    waiter.Start();
    QThread::msleep(3 * kIntervalMs);
    QWidget window;
    window.show();
    ASSERT_TRUE(Testing::WaitFor([&] { return finished == 1; }));
    EXPECT_LT(timer.elapsed(), kFullWaitMs / 2);
}

TEST_F(OpenWindowWaiterTest, DestroyingAWaitingWaiterStopsItsThreadAndStillFinishes)
{
    std::atomic<int> finished{0};
    QElapsedTimer timer;
    {
        App::OpenWindowWaiter waiter(kPasses, kIntervalMs);
        Watch(waiter, finished);
        waiter.Start();
        QThread::msleep(2 * kIntervalMs);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), kFullWaitMs / 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(OpenWindowWaiterTest, NeverStartedWaiterGoesAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    {
        App::OpenWindowWaiter waiter;
    }
    EXPECT_LT(timer.elapsed(), 300);
}

TEST_F(OpenWindowWaiterTest, EndingOneWaiterLeavesTheOtherWaiting)
{
    App::OpenWindowWaiter survivor(kPasses, kIntervalMs);
    std::atomic<int> survivorFinished{0};
    Watch(survivor, survivorFinished);
    QElapsedTimer timer;
    timer.start();
    survivor.Start();
    {
        App::OpenWindowWaiter other(kPasses, kIntervalMs);
        other.Start();
        QThread::msleep(2 * kIntervalMs);
    }
    ASSERT_TRUE(Testing::WaitFor([&] { return survivorFinished == 1; }));
    EXPECT_GE(timer.elapsed(), kFullWaitMs - 5);
}

TEST_F(OpenWindowWaiterTest, StartAfterTheWaitEndedRunsItAgain)
{
    QWidget window;
    window.show();
    App::OpenWindowWaiter waiter(kPasses, kIntervalMs);
    std::atomic<int> finished{0};
    Watch(waiter, finished);
    waiter.Start();
    ASSERT_TRUE(Testing::WaitFor([&] { return finished == 1; }));
    // The queued quit ends the worker thread once the GUI thread delivers it.
    ASSERT_TRUE(Testing::WaitFor([&] { return waiter.thread()->isFinished(); }));
    waiter.Start();
    ASSERT_TRUE(Testing::WaitFor([&] { return finished == 2; }));
}

} // namespace
