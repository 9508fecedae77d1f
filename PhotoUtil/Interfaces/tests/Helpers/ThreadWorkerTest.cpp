#include "PhotoUtil/Interfaces/Helpers/ThreadWorker.h"

#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <pthread.h>
#include <sched.h>

using namespace Orvane;

namespace {

struct Task
{
    std::string name;
    std::function<int()> body;
};

struct Outcome
{
    std::string name;
    int value = 0;
};

typedef boost::error_info<struct TagHeaderOffset, int> HeaderOffset;

/// A first-in first-out worker that writes down every hook it sees, so a test
/// can wait for a hook and read the order back.
class RecordingWorker final : public PhotoUtil::ThreadWorker<Task, Outcome>
{
public:
    explicit RecordingWorker(std::string name = "Test worker") : ThreadWorker(std::move(name)) {}
    ~RecordingWorker() override { Stop(); }

    std::function<void(const Outcome&)> onResult;

    std::vector<std::string> Events() const
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        return m_events;
    }

    std::exception_ptr LastError() const
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        return m_lastError;
    }

    /// Waits until `count` events are written; false after two seconds.
    bool WaitForEvents(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_eventMutex);
        return m_eventWritten.wait_for(lock, std::chrono::seconds(2), [&] { return m_events.size() >= count; });
    }

private:
    void Push(ParamPtr&& task) override { m_queue.push_back(std::move(task)); }
    void Pop(ParamPtr& task) override
    {
        if (m_queue.empty())
            return;
        task = std::move(m_queue.front());
        m_queue.pop_front();
    }
    void Clear() override { m_queue.clear(); }
    bool HasTasks() const override { return !m_queue.empty(); }

    Outcome Process(const Task& task) override
    {
        Write("Process " + task.name);
        return Outcome{task.name, task.body ? task.body() : 0};
    }
    void OnResult(const Outcome& result) override
    {
        if (onResult)
            onResult(result);
        Write("OnResult " + result.name + " " + std::to_string(result.value));
    }
    void OnException(const ParamPtr& task, std::exception_ptr error) override
    {
        {
            std::lock_guard<std::mutex> lock(m_eventMutex);
            m_lastError = error;
        }
        Write("OnException " + (task ? task->name : std::string("null")));
    }
    void OnThreadStart() override { Write("OnThreadStart"); }
    void OnThreadStop() override { Write("OnThreadStop"); }

    void Write(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        m_events.push_back(event);
        m_eventWritten.notify_all();
    }

    std::deque<ParamPtr> m_queue;
    mutable std::mutex m_eventMutex;
    std::condition_variable m_eventWritten;
    std::vector<std::string> m_events;
    std::exception_ptr m_lastError;
};

std::unique_ptr<Task> MakeTask(std::string name, std::function<int()> body = {})
{
    return std::make_unique<Task>(Task{std::move(name), std::move(body)});
}

/// One way a task fails, and what the warning must show of it.
struct FailureRow
{
    const char* name;
    std::function<int()> fail;
    bool failInResultHook;
    std::string warningPart;
    std::function<bool(std::exception_ptr)> isTheException;
};

class ThreadWorkerFailure : public ::testing::TestWithParam<FailureRow>
{};

template <class E>
std::function<bool(std::exception_ptr)> Holds()
{
    return [](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
            return false;
        }
    };
}

const FailureRow kFailures[] = {
    {"StandardException", []() -> int { throw std::runtime_error("disk full"); }, false, "Test worker disk full",
     Holds<std::runtime_error>()},
    {"BoostException",
     []() -> int {
         boost::throw_exception(boost::enable_error_info(std::runtime_error("bad header")) << HeaderOffset(12));
     },
     false, "bad header", Holds<boost::exception>()},
    {"AnythingElse", []() -> int { throw 42; }, false, "Test worker Unknown error", Holds<int>()},
    {"InTheResultHook", [] { return 1; }, true, "Test worker result rejected", Holds<std::logic_error>()},
};

TEST_P(ThreadWorkerFailure, GivesOneWarningAndOneExceptionHookAndTheNextTaskRuns)
{
    const FailureRow& row = GetParam();
    Testing::LogCapture log(google::GLOG_WARNING);
    RecordingWorker worker;
    if (row.failInResultHook) {
        worker.onResult = [](const Outcome& outcome) {
            if (outcome.name == "failing")
                throw std::logic_error("result rejected");
        };
    }
    worker.AddTask(MakeTask("failing", row.fail));
    worker.AddTask(MakeTask("next", [] { return 7; }));
    worker.Start(false);
    ASSERT_TRUE(worker.WaitForEvents(5));
    worker.Stop();

    const std::vector<std::string> expected{"OnThreadStart", "Process failing", "OnException failing",
                                            "Process next",  "OnResult next 7", "OnThreadStop"};
    EXPECT_EQ(worker.Events(), expected);
    ASSERT_EQ(log.Texts(google::GLOG_WARNING).size(), 1u);
    EXPECT_EQ(log.Count(google::GLOG_WARNING, row.warningPart), 1);
    EXPECT_TRUE(row.isTheException(worker.LastError()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadWorkerFailure, ::testing::ValuesIn(kFailures), Testing::RowName());

TEST(ThreadWorker, BoostWarningCarriesTheAttachedInformation)
{
    Testing::LogCapture log(google::GLOG_WARNING);
    RecordingWorker worker;
    worker.Start(false);
    worker.AddTask(MakeTask("failing", kFailures[1].fail));
    ASSERT_TRUE(worker.WaitForEvents(3));
    worker.Stop();

    ASSERT_EQ(log.Texts(google::GLOG_WARNING).size(), 1u);
    EXPECT_NE(log.Texts(google::GLOG_WARNING)[0].find("TagHeaderOffset"), std::string::npos);
}

TEST(ThreadWorker, StopLetsTheRunningTaskFinishAndLeavesQueuedTasksQueued)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    RecordingWorker worker;
    worker.Start(false);
    worker.AddTask(MakeTask("running", [&] {
        entered.set_value();
        released.wait();
        return 1;
    }));
    worker.AddTask(MakeTask("queued", [] { return 2; }));
    entered.get_future().wait();

    std::future<void> stopped = std::async(std::launch::async, [&] { worker.Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    release.set_value();
    stopped.get();

    const std::vector<std::string> expected{"OnThreadStart", "Process running", "OnResult running 1", "OnThreadStop"};
    EXPECT_EQ(worker.Events(), expected);
    EXPECT_TRUE(worker.HasPendingTasks());
    worker.ClearTasks();
    EXPECT_FALSE(worker.HasPendingTasks());
}

TEST(ThreadWorker, TasksQueuedBeforeStartRunOnceTheThreadRuns)
{
    RecordingWorker worker;
    worker.AddTask(MakeTask("a", [] { return 1; }));
    worker.AddTask(MakeTask("b", [] { return 2; }));
    EXPECT_TRUE(worker.Events().empty());
    worker.Start(false);
    ASSERT_TRUE(worker.WaitForEvents(5));
    worker.Stop();

    const std::vector<std::string> expected{"OnThreadStart", "Process a",    "OnResult a 1",
                                            "Process b",     "OnResult b 2", "OnThreadStop"};
    EXPECT_EQ(worker.Events(), expected);
}

TEST(ThreadWorker, AnEmptyPopMakesTheLoopWaitAgainWithoutProcessing)
{
    RecordingWorker worker;
    worker.Start(false);
    worker.AddTask(nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (worker.HasPendingTasks() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(worker.HasPendingTasks());
    worker.AddTask(MakeTask("later", [] { return 3; }));
    ASSERT_TRUE(worker.WaitForEvents(3));
    worker.Stop();

    const std::vector<std::string> expected{"OnThreadStart", "Process later", "OnResult later 3", "OnThreadStop"};
    EXPECT_EQ(worker.Events(), expected);
}

TEST(ThreadWorker, TracesNameTheWorkerAndASecondStopOnlyTraces)
{
    Testing::LogCapture log(google::GLOG_INFO);
    const int savedVerbosity = FLAGS_v;
    FLAGS_v = 30;
    {
        RecordingWorker worker("Save manager");
        worker.Start(false);
        worker.Stop();
        worker.Stop();
        EXPECT_EQ(worker.Events(), (std::vector<std::string>{"OnThreadStart", "OnThreadStop"}));
    }
    FLAGS_v = savedVerbosity;

    const std::vector<std::string> expected{"Save manager created",        "Save manager wait for thread start",
                                            "Save manager thread started", "Save manager wait for thread stop",
                                            "Save manager thread stopped", "Save manager wait for thread stop",
                                            "Save manager thread stopped", "Save manager wait for thread stop",
                                            "Save manager thread stopped", "Save manager dead"};
    EXPECT_EQ(log.Lines(), expected);
}

TEST(ThreadWorker, StopFromAHookIsRefusedAsADeadlock)
{
    Testing::LogCapture log(google::GLOG_WARNING);
    RecordingWorker worker;
    worker.onResult = [&worker](const Outcome&) { worker.Stop(); };
    worker.Start(false);
    worker.AddTask(MakeTask("self stop"));
    ASSERT_TRUE(worker.WaitForEvents(4));
    worker.Stop();

    try {
        std::rethrow_exception(worker.LastError());
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::resource_deadlock_would_occur);
    } catch (...) {
        ADD_FAILURE() << "not a system error";
    }
    EXPECT_EQ(worker.Events().back(), "OnThreadStop");
}

TEST(ThreadWorker, LowPriorityWorkerRunsItsTasksAtIdlePolicy)
{
    RecordingWorker worker;
    worker.Start(true);
    worker.AddTask(MakeTask("policy", [] {
        int policy = -1;
        sched_param parameters{};
        pthread_getschedparam(pthread_self(), &policy, &parameters);
        return policy;
    }));
    ASSERT_TRUE(worker.WaitForEvents(3));
    worker.Stop();
    EXPECT_EQ(worker.Events()[2], "OnResult policy " + std::to_string(SCHED_IDLE));
}

} // namespace
