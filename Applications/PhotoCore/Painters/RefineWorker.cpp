#include "Applications/PhotoCore/Painters/RefineWorker.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <vector>

namespace Orvane::PhotoCore::Painters {

struct RefineWorker::Running
{
    std::thread thread;
    bool ended = false;
};

RefineWorker::RefineWorker() = default;

RefineWorker::~RefineWorker()
{
    Wait();
}

void RefineWorker::SetErrorHandler(ErrorHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onError = std::move(handler);
}

void RefineWorker::Start(Task task)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Reap(lock);
    auto running = std::make_unique<Running>();
    Running* record = running.get();
    // The thread may end before it is listed; it marks its record under the
    // same lock, which it cannot take before the record is in the list.
    record->thread = std::thread([this, record, task = std::move(task)]() {
        RunTask(task);
        std::lock_guard<std::mutex> ended(m_mutex);
        record->ended = true;
        m_ended.notify_all();
    });
    m_running.push_back(std::move(running));
}

void RefineWorker::RunTask(const Task& task)
{
    try {
        task(*this);
        return;
    } catch (...) {
        ErrorHandler handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            handler = m_onError;
        }
        if (handler) {
            try {
                handler(std::current_exception());
                return;
            } catch (...) {
            }
        }
        LOG(ERROR) << "A refine of the selection edge failed: " << boost::current_exception_diagnostic_information();
    }
}

void RefineWorker::Reap(std::unique_lock<std::mutex>& lock)
{
    std::vector<std::unique_ptr<Running>> done;
    for (auto it = m_running.begin(); it != m_running.end();) {
        if ((*it)->ended) {
            done.push_back(std::move(*it));
            it = m_running.erase(it);
        } else {
            ++it;
        }
    }
    // An ended thread has at most the unlock of m_mutex left to run.
    lock.unlock();
    for (const auto& running : done)
        running->thread.join();
    lock.lock();
}

void RefineWorker::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ended.wait(lock, [this] {
        for (const auto& running : m_running)
            if (!running->ended)
                return false;
        return true;
    });
    Reap(lock);
}

size_t RefineWorker::GetRunningCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t count = 0;
    for (const auto& running : m_running)
        count += running->ended ? 0 : 1;
    return count;
}

} // namespace Orvane::PhotoCore::Painters
