#pragma once

#include "PhotoUtil/Interfaces/Helpers/SetThreadLowPriority.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/exception.hpp>
#include <glog/logging.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Orvane::PhotoUtil {

/// A named background worker: one thread that takes tasks from a queue,
/// turns each into a result and hands the result, or the exception the task
/// raised, to hooks that run on that thread.
///
/// The template owns the thread, its start handshake, the locks and the
/// wake-ups; an instance owns the queue and its order through Push, Pop,
/// Clear and HasTasks, which are only ever called under the queue mutex.
/// A concrete worker starts the thread at the end of its own constructor,
/// once its members exist, and stops it first in its destructor, before its
/// queue goes away.
/// @code
/// class Renamer final : public PhotoUtil::ThreadWorker<RenameJob, RenameResult>
/// {
/// public:
///     Renamer() : ThreadWorker("Rename manager") { Start(false); }
///     ~Renamer() override { Stop(); }
/// private:
///     void Push(std::unique_ptr<RenameJob>&& job) override { m_jobs.push_back(std::move(job)); }
///     // Pop, Clear, HasTasks, Process, OnResult ...
///     std::deque<std::unique_ptr<RenameJob>> m_jobs;
/// };
/// renamer.AddTask(std::make_unique<RenameJob>(...));
/// @endcode
template <typename Param, typename Result>
class ThreadWorker
{
public:
    typedef std::unique_ptr<Param> ParamPtr;

    /// Nothing runs until Start.
    explicit ThreadWorker(std::string name) : m_name(std::move(name)), m_running(true)
    {
        VLOG(30) << m_name << " created";
    }

    /// The thread must be stopped already: it would otherwise call the hooks
    /// of an instance that is gone.
    virtual ~ThreadWorker() { VLOG(30) << m_name << " dead"; }

    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    /// Starts the thread and returns once it runs (OnThreadStart may still be
    /// running). A worker is started once. A thread that cannot be created
    /// throws std::system_error.
    void Start(bool lowPriority)
    {
        VLOG(30) << m_name << " wait for thread start";
        std::future<void> started = m_started.get_future();
        m_thread = std::thread(&ThreadWorker::Run, this);
        started.wait();
        VLOG(30) << m_name << " thread started";
        // Lowered from here, after the handshake, so the thread's first
        // hook may still run at normal priority.
        if (lowPriority && !SetThreadLowPriority(m_thread))
            LOG(WARNING) << m_name << " cannot set low priority";
    }

    /// Lets the task being processed finish, with its hooks, and joins the
    /// thread. Queued tasks are neither run nor dropped: they belong to the
    /// instance, which disposes of them. Called from the worker thread itself
    /// it throws std::system_error (resource deadlock) instead of joining.
    void Stop()
    {
        VLOG(30) << m_name << " wait for thread stop";
        m_running = false;
        {
            std::lock_guard<std::mutex> lock(m_waitMutex);
            m_condition.notify_all();
        }
        if (m_thread.joinable()) {
            m_thread.join();
            m_thread = std::thread();
        }
        VLOG(30) << m_name << " thread stopped";
    }

    /// Queues a task from any thread and wakes the worker.
    void AddTask(ParamPtr task)
    {
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            Push(std::move(task));
        }
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_condition.notify_all();
    }

    /// Drops every queued task; the task being processed goes on.
    void ClearTasks()
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        Clear();
    }

    bool HasPendingTasks() const
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return HasTasks();
    }

    const std::string& GetName() const { return m_name; }

protected:
    /// Adds a task to the queue.
    virtual void Push(ParamPtr&& task) = 0;
    /// Moves the next task into `task`, or leaves it empty (the loop then
    /// waits again).
    virtual void Pop(ParamPtr& task) = 0;
    virtual void Clear() = 0;
    virtual bool HasTasks() const = 0;
    /// Runs on the worker thread without any lock of the template held.
    virtual Result Process(const Param& task) = 0;
    virtual void OnResult(const Result& result) = 0;
    /// Process or OnResult threw; the exception has been logged. Must not
    /// throw.
    virtual void OnException(const ParamPtr& task, std::exception_ptr error) {}
    virtual void OnThreadStart() {}
    virtual void OnThreadStop() {}

    /// For an instance that reads its queue in a hook (HasTasks must be
    /// called under it).
    std::mutex& GetQueueMutex() const { return m_queueMutex; }

private:
    void Run()
    {
        m_started.set_value();
        OnThreadStart();
        while (m_running) {
            {
                std::unique_lock<std::mutex> waitLock(m_waitMutex);
                // Asked under the wait mutex, which every wake-up takes, so a
                // task queued between the question and the sleep still wakes us.
                while (m_running && !HasPendingTasks())
                    m_condition.wait(waitLock);
            }
            if (!m_running)
                break;
            ParamPtr task;
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                Pop(task);
            }
            if (!task)
                continue;
            RunTask(task);
        }
        OnThreadStop();
    }

    void RunTask(const ParamPtr& task)
    {
        std::exception_ptr error;
        try {
            OnResult(Process(*task));
            return;
        } catch (const boost::exception& e) {
            LOG(WARNING) << m_name << " " << boost::diagnostic_information(e, true);
            error = std::current_exception();
        } catch (const std::exception& e) {
            LOG(WARNING) << m_name << " " << e.what();
            error = std::current_exception();
        } catch (...) {
            LOG(WARNING) << m_name << " Unknown error";
            error = std::current_exception();
        }
        OnException(task, error);
    }

    const std::string m_name;
    std::atomic<bool> m_running;
    std::promise<void> m_started;
    std::mutex m_waitMutex;
    mutable std::mutex m_queueMutex;
    std::condition_variable m_condition;
    std::thread m_thread;
};

} // namespace Orvane::PhotoUtil
