#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Orvane::PhotoCore::Painters {

/// The threads on which finished refine-edge strokes run their matting. A
/// refine outlives the painter that started it, so the editor core owns this
/// object and tears it down (joining every task still running) before its
/// undo engine goes. Each task runs on a thread of its own: two refines
/// started in quick succession match in parallel and record in the order
/// they end.
///
/// The undo engine takes no lock of its own; its owner calls it under the
/// mutex it names with `SetUndoMutex`, and so do the tasks (through
/// `LockUndo`), so that a task's reading and recording never overlap the
/// core's own calls. What a task throws goes to the error handler instead of
/// ending the process.
/// @code
/// worker.SetErrorHandler([core](std::exception_ptr error) { core->ReportFailure(error); });
/// worker.Start([](RefineWorker& self) {
///     auto result = Match(...);            // no lock held
///     const auto lock = self.LockUndo();
///     undo->PushMask(result, info);
/// });
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT RefineWorker
{
public:
    using Task = std::function<void(RefineWorker&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    RefineWorker();
    RefineWorker(const RefineWorker&) = delete;
    RefineWorker& operator=(const RefineWorker&) = delete;
    /// Waits for every task still running.
    ~RefineWorker();

    /// Replaces the handler of the tasks' failures; without one they are
    /// logged.
    void SetErrorHandler(ErrorHandler handler);
    /// Runs the task on a new thread. Throws std::system_error when no
    /// thread can be made; the task then never runs.
    void Start(Task task);
    /// Waits until no task runs.
    void Wait();
    /// How many tasks run now.
    size_t GetRunningCount() const;

    /// The lock under which the undo engine is called: the worker's own
    /// until the owner names the one it holds for its own calls.
    std::mutex& UndoMutex() { return *m_undoMutex.load(); }
    void SetUndoMutex(std::mutex& mutex) { m_undoMutex.store(&mutex); }
    std::unique_lock<std::mutex> LockUndo() { return std::unique_lock<std::mutex>(UndoMutex()); }

private:
    struct Running;
    void RunTask(const Task& task);
    /// Joins the threads whose tasks have ended; under m_mutex.
    void Reap(std::unique_lock<std::mutex>& lock);

    std::mutex m_ownUndoMutex;
    std::atomic<std::mutex*> m_undoMutex{&m_ownUndoMutex};
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::list<std::unique_ptr<Running>> m_running;
    ErrorHandler m_onError;
};

} // namespace Orvane::PhotoCore::Painters
