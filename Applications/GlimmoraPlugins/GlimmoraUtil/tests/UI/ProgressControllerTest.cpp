#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressController.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/IProgressBar.h"

#include "TestSupport/Basics/RowName.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using Event = Core::IProgressController::NotifyEvent;

// A window that writes down what reaches it, in order.
class RecordingBar : public IProgressBar
{
public:
    std::vector<std::string> calls;
    int values = 0;
    boost::intrusive_ptr<ProgressController> controller{new ProgressController(this)};

    ~RecordingBar() override { controller->ResetProgressBar(nullptr); }
    void OnStarted() override { calls.push_back("OnStarted"); }
    void OnFinished(Event event) override { calls.push_back("OnFinished(" + std::to_string(event) + ")"); }
    void SetValue(int percent) override
    {
        ++values;
        calls.push_back("SetValue(" + std::to_string(percent) + ")");
    }
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override { return controller; }
    void SetInfiniteProgress(bool infinite) override
    {
        calls.push_back(std::string("SetInfiniteProgress(") + (infinite ? "true" : "false") + ")");
    }

    std::vector<std::string> Take()
    {
        QCoreApplication::processEvents();
        return std::exchange(calls, {});
    }
};

class StopObserver : public Core::IProgressObserver
{
public:
    std::vector<bool> told;
    void StopRequested(bool stop) override { told.push_back(stop); }
};

struct ProgressCase
{
    const char* name;
    std::function<void(ProgressController&)> calls;
    std::vector<std::string> expected;
};

class ProgressControllerSequenceTest : public ::testing::TestWithParam<ProgressCase>
{};

TEST_P(ProgressControllerSequenceTest, ReachesTheBarOnTheGuiThreadInOrder)
{
    RecordingBar bar;
    GetParam().calls(*bar.controller);
    EXPECT_TRUE(bar.calls.empty()) << "a widget was called inside the controller's call";
    EXPECT_EQ(bar.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProgressControllerSequenceTest,
    ::testing::Values(ProgressCase{"MaximumThenStartShowsTheBar",
                                   [](ProgressController& c) {
                                       c.SetMaximum(200);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                   },
                                   {"SetInfiniteProgress(false)", "OnStarted"}},
                      ProgressCase{"HalfAPercentRoundsUpAndEqualPercentsAreDropped",
                                   [](ProgressController& c) {
                                       c.SetMaximum(200);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.SetProgress(1);
                                       c.SetProgress(2);
                                   },
                                   {"SetInfiniteProgress(false)", "OnStarted", "SetValue(1)"}},
                      ProgressCase{"StartBeforeMaximumWaitsForTheMaximum",
                                   [](ProgressController& c) {
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.SetProgress(50);
                                       c.SetMaximum(100);
                                   },
                                   {"SetValue(50)", "SetInfiniteProgress(false)", "OnStarted"}},
                      ProgressCase{"StartAloneShowsNothing",
                                   [](ProgressController& c) { c.Notify(Core::IProgressController::NOTIFY_START); },
                                   {}},
                      ProgressCase{"ZeroMaximumRunsIndeterminateWithoutValues",
                                   [](ProgressController& c) {
                                       c.SetMaximum(0);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.SetProgress(7);
                                   },
                                   {"SetInfiniteProgress(true)", "OnStarted"}},
                      ProgressCase{"FailureIsPassedOn",
                                   [](ProgressController& c) {
                                       c.SetMaximum(10);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.Notify(Core::IProgressController::NOTIFY_FAILED);
                                   },
                                   {"SetInfiniteProgress(false)", "OnStarted", "OnFinished(4)"}},
                      ProgressCase{"ProgressBeyondTheMaximumShowsOverAHundred",
                                   [](ProgressController& c) {
                                       c.SetMaximum(10);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.SetProgress(15);
                                   },
                                   {"SetInfiniteProgress(false)", "OnStarted", "SetValue(150)"}},
                      ProgressCase{"HugeProgressIsClampedNotWrapped",
                                   [](ProgressController& c) {
                                       c.SetMaximum(1);
                                       c.Notify(Core::IProgressController::NOTIFY_START);
                                       c.SetProgress(INT64_MAX);
                                   },
                                   {"SetInfiniteProgress(false)", "OnStarted", "SetValue(2147483647)"}}),
    Testing::RowName());

TEST(ProgressControllerTest, AMaximumBetweenOperationsCountsForTheNextAndItStartsFromZero)
{
    RecordingBar bar;
    ProgressController& controller = *bar.controller;
    controller.SetMaximum(4);
    controller.Notify(Core::IProgressController::NOTIFY_START);
    controller.IncProgress(2);
    controller.Notify(Core::IProgressController::NOTIFY_FINISHED);
    EXPECT_EQ(bar.Take(),
              (std::vector<std::string>{"SetInfiniteProgress(false)", "OnStarted", "SetValue(50)", "OnFinished(2)"}));
    controller.SetMaximum(4);
    controller.Notify(Core::IProgressController::NOTIFY_START);
    EXPECT_EQ(bar.Take(), (std::vector<std::string>{"SetInfiniteProgress(false)", "SetValue(0)", "OnStarted"}));
}

TEST(ProgressControllerTest, StopIsSeenAtOnceAndClearedByTheNextNotice)
{
    RecordingBar bar;
    StopObserver first;
    StopObserver second;
    bar.controller->RegisterEventHandler(&first);
    bar.controller->RegisterEventHandler(&second);

    bar.controller->SetStop(true);
    EXPECT_TRUE(bar.controller->CheckForStop());
    EXPECT_EQ(first.told, std::vector<bool>{true});
    EXPECT_EQ(second.told, std::vector<bool>{true});

    bar.controller->Notify(Core::IProgressController::NOTIFY_FAILED);
    EXPECT_FALSE(bar.controller->CheckForStop());
    EXPECT_EQ(first.told, (std::vector<bool>{true, false}));
    EXPECT_EQ(bar.Take(), std::vector<std::string>{"OnFinished(4)"});
    bar.controller->UnregisterEventHandler(&first);
    bar.controller->UnregisterEventHandler(&second);
}

TEST(ProgressControllerTest, CallsAfterTheBarIsGoneReachNoWidget)
{
    boost::intrusive_ptr<Core::IProgressController> kept;
    StopObserver observer;
    {
        RecordingBar bar;
        kept = bar.GetProgressController();
        bar.controller->SetMaximum(10);
        // Queued for a bar that is destroyed before the event loop runs.
        bar.controller->Notify(Core::IProgressController::NOTIFY_START);
        bar.controller->RegisterEventHandler(&observer);
    }
    kept->SetProgress(5);
    kept->Notify(Core::IProgressController::NOTIFY_FINISHED);
    QCoreApplication::processEvents();
    EXPECT_EQ(observer.told, std::vector<bool>{false});
    dynamic_cast<ProgressController&>(*kept).UnregisterEventHandler(&observer);
}

TEST(ProgressControllerTest, ControllerReleasedLastOnAWorkerLeavesQueuedCallsHarmless)
{
    RecordingBar bar;
    boost::intrusive_ptr<Core::IProgressController> worker = bar.GetProgressController();
    bar.controller->ResetProgressBar(nullptr);
    bar.controller.reset();
    std::thread([held = std::move(worker)]() mutable {
        held->SetMaximum(10);
        held->Notify(Core::IProgressController::NOTIFY_START);
        held.reset();
    }).join();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.calls.empty());
    bar.controller = new ProgressController(&bar);
}

TEST(ProgressControllerTest, AMillionReportsFromAWorkerReachTheBarAtMostOncePerPercent)
{
    RecordingBar bar;
    bar.controller->SetMaximum(1000000);
    std::thread worker([controller = bar.GetProgressController()] {
        controller->Notify(Core::IProgressController::NOTIFY_START);
        for (int64_t i = 1; i <= 1000000; ++i)
            controller->SetProgress(i);
    });
    worker.join();
    bar.Take();
    EXPECT_LE(bar.values, 101);
    EXPECT_GE(bar.values, 100);
}

} // namespace
