#pragma once

#include "App/AppContext/EventPublisher.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Orvane::Core {

/// Handlers run at once, on the thread that publishes.
struct SyncExecutePolicy
{};

template <typename H, typename Policy = SyncExecutePolicy>
class __attribute__((visibility("default"))) EventHandlerList;

/// A list of handlers (not owned) with synchronous notification:
/// @code
/// Core::EventHandlerList<IObserver, Core::SyncExecutePolicy> observers;
/// observers.RegisterEventHandler(&someObserver);
/// observers.NotifyAll([](IObserver* o) { o->OnChanged(); });
/// @endcode
/// A notification copies the list under the list lock and calls the handlers of
/// the copy, in registration order, under the call lock. Both locks are
/// recursive, so a handler may register, unregister or notify again on the same
/// thread; a handler registered during a notification is first called by the
/// next one, and one unregistered during it may still be called by it.
///
/// Unregistering from another thread than a running notification's waits until
/// that notification has ended, so that an object may unregister itself and
/// then be destroyed: no notification that copied the list before can still
/// reach it. A handler that unregisters while it is being called does not wait
/// (the call lock is its own thread's), and the rest of that notification may
/// still call it. So a handler must never wait for a thread that may
/// unregister from the same list (a blocking call into the GUI thread, say): it
/// would wait for itself. A copy of the list starts without handlers: handlers
/// chose the object they registered with.
template <typename H>
class __attribute__((visibility("default"))) EventHandlerList<H, SyncExecutePolicy> : public virtual EventPublisher<H>
{
public:
    EventHandlerList() = default;
    EventHandlerList(const EventHandlerList&) : EventPublisher<H>() {}
    EventHandlerList& operator=(const EventHandlerList&) { return *this; }
    ~EventHandlerList() override = default;

    /// A null handler, or one already registered, is ignored.
    void RegisterEventHandler(H* handler) override
    {
        if (handler == nullptr)
            return;
        std::lock_guard<std::recursive_mutex> lock(m_listMutex);
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
            m_handlers.push_back(handler);
    }

    /// Removes the handler; a null or unknown one is ignored. Returns once no
    /// notification of another thread can call it any more.
    void UnregisterEventHandler(H* handler) override
    {
        if (handler == nullptr)
            return;
        {
            std::lock_guard<std::recursive_mutex> lock(m_listMutex);
            const auto it = std::find(m_handlers.begin(), m_handlers.end(), handler);
            if (it != m_handlers.end())
                m_handlers.erase(it);
        }
        // Never both locks at once: a handler registering from inside a
        // notification takes them in the other order.
        std::lock_guard<std::recursive_mutex> wait(m_callMutex);
    }

    /// Calls `call(handler)` for every registered handler. An exception from a
    /// handler ends the notification and reaches the caller.
    template <typename Call>
    void NotifyAll(Call&& call)
    {
        std::vector<H*> copy;
        {
            std::lock_guard<std::recursive_mutex> lock(m_listMutex);
            copy = m_handlers;
        }
        std::lock_guard<std::recursive_mutex> lock(m_callMutex);
        for (H* handler : copy)
            call(handler);
    }

private:
    std::vector<H*> m_handlers;
    std::recursive_mutex m_listMutex;
    std::recursive_mutex m_callMutex;
};

} // namespace Orvane::Core
