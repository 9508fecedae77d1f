#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Orvane;

namespace {

void WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(FunctorExecutionForwarderTest, WorkerFunctorsRunOnTheForwardersThreadInArrivalOrder)
{
    Util::FunctorExecutionForwarder forwarder;
    std::vector<int> order;
    std::vector<bool> onGuiThread;
    QThread* gui = QThread::currentThread();
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            forwarder.Forward([&, i] {
                order.push_back(i);
                onGuiThread.push_back(QThread::currentThread() == gui);
            });
    });
    worker.join();
    WaitFor([&] { return order.size() == 100; });
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_TRUE(onGuiThread[i]);
    }
}

TEST(FunctorExecutionForwarderTest, NeverRunsInsideForwardOnItsOwnThread)
{
    Util::FunctorExecutionForwarder forwarder;
    int runs = 0;
    forwarder.Forward([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(FunctorExecutionForwarderTest, PendingFunctorsDieWithTheForwarder)
{
    auto forwarder = std::make_unique<Util::FunctorExecutionForwarder>();
    int runs = 0;
    forwarder->Forward([&] { ++runs; });
    forwarder.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
