#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/thread/thread.hpp>
#include <glog/logging.h>

#include <chrono>
#include <thread>

namespace Orvane::PhotoCore {

namespace {

/// How long a cancelled worker gets to see the stop flag before it is
/// interrupted: polls of the running flag, one every POLL_INTERVAL.
constexpr int CANCEL_POLLS = 10;
constexpr std::chrono::milliseconds POLL_INTERVAL{50};

int FrameStatusOf(Core::IProgressController::NotifyEvent event)
{
    switch (event) {
    case Core::IProgressController::NOTIFY_CANCELLED:
        return 1;
    case Core::IProgressController::NOTIFY_FAILED:
        return 2;
    default:
        return 0;
    }
}

} // namespace

void PhotoCoreImpl::RunOperation(std::function<void()> operation, const EffectsSettings& request)
{
    if (m_running.exchange(true))
        return;
    m_stop = false;
    // The operation may outlive the caller's reference (a request that does
    // not wait returns at once), so the supervisor holds one of its own.
    const boost::intrusive_ptr<PhotoCoreImpl> self(this);
    std::thread supervisor;
    try {
        supervisor = std::thread([self, operation]() { self->OperationThreadMain(operation); });
    } catch (...) {
        m_running = false;
        throw;
    }
    if (request.GetWaitApply())
        supervisor.join();
    else
        supervisor.detach();
}

void PhotoCoreImpl::OperationThreadMain(std::function<void()> operation)
{
    m_stop = false;
    m_running = true;

    // The promise is pending before the worker starts: a worker that ends at
    // once would otherwise hand its value to nobody and leave the supervisor
    // waiting for ever.
    std::promise<NotifyEvent> notify;
    std::future<NotifyEvent> notified = notify.get_future();
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_pendingNotify = &notify;
        m_pendingNotifySet = false;
    }

    boost::thread worker;
    NotifyEvent event = NOTIFY_FAILED;
    try {
        worker = boost::thread(operation);
        event = WaitNotifyEvent(notified);
    } catch (...) {
        LOG(ERROR) << "Cannot run an operation of the editor core: "
                   << boost::current_exception_diagnostic_information();
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_pendingNotify = nullptr;
    }

    if (event == NOTIFY_CANCELLED) {
        m_stop = true;
        int polls = 0;
        while (m_running) {
            const auto pollStart = std::chrono::steady_clock::now();
            if (++polls > CANCEL_POLLS) {
                worker.interrupt();
                break;
            }
            std::this_thread::sleep_until(pollStart + POLL_INTERVAL);
        }
    }
    if (worker.joinable())
        worker.join();
    m_running = false;

    try {
        PublishDrawerEventFrame(UndoEngine(),
                                {{"Applications/PhotoCore/Core/PhotoCoreThreads", "", 68}, FrameStatusOf(event)});
        ProgressController()->Notify(event);
    } catch (...) {
        // Nothing above this thread could take the error; the handlers of the
        // core's events are expected not to throw.
        LOG(ERROR) << "Cannot announce the end of an operation: " << boost::current_exception_diagnostic_information();
    }
}

PhotoCoreImpl::NotifyEvent PhotoCoreImpl::WaitNotifyEvent(std::future<NotifyEvent>& notified)
{
    const NotifyEvent event = notified.get();
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    m_pendingNotify = nullptr;
    return event;
}

void PhotoCoreImpl::SetNotifyEvent(int value)
{
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    // The first value decides the operation's end; a cancel that arrives
    // after the operation reported its end changes nothing.
    if (m_pendingNotify == nullptr || m_pendingNotifySet)
        return;
    m_pendingNotifySet = true;
    m_pendingNotify->set_value(NotifyEvent(value));
}

void PhotoCoreImpl::StopRequested(bool stop)
{
    if (stop)
        SetNotifyEvent(NOTIFY_CANCELLED);
}

boost::intrusive_ptr<Core::IProgressController> PhotoCoreImpl::ProgressController() const
{
    std::lock_guard<std::mutex> lock(m_progressMutex);
    return m_progress;
}

void PhotoCoreImpl::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    if (!controller)
        throw std::invalid_argument("The editor core needs a progress controller");
    boost::intrusive_ptr<Core::IProgressController> old;
    {
        std::lock_guard<std::mutex> lock(m_progressMutex);
        old = m_progress;
        m_progress = controller;
    }
    if (auto* observers = dynamic_cast<Core::EventPublisher<Core::IProgressObserver>*>(old.get()))
        observers->UnregisterEventHandler(this);
    if (auto* observers = dynamic_cast<Core::EventPublisher<Core::IProgressObserver>*>(controller.get()))
        observers->RegisterEventHandler(this);
}

} // namespace Orvane::PhotoCore
