#pragma once

#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <functional>
#include <memory>

namespace Orvane::Glimmora {

/// Gives a handler interface of the editor core a hand-over to the GUI thread.
/// The core calls its handlers on the thread that published the change; a
/// class derived from this one copies each call's arguments into a functor
/// bound to its own virtual "...Internal" operation and posts it through
/// Forward, so that widgets are touched on the GUI thread only:
/// @code
/// void HandleFrame(const DrawerEventFrame& event) override
/// {
///     Forward([this, event] { HandleFrameInternal(event); });
/// }
/// @endcode
/// Made on the GUI thread. Calls still pending when the handler is destroyed
/// never run.
template <class T>
class EventHandlerUI : public virtual T
{
public:
    EventHandlerUI();
    ~EventHandlerUI() override;

protected:
    /// Runs the functor later on the thread the handler was made on, also when
    /// called there.
    void Forward(std::function<void()> functor) const { m_forwarder->Forward(std::move(functor)); }

private:
    std::unique_ptr<Util::FunctorExecutionForwarder> m_forwarder;
};

template <class T>
EventHandlerUI<T>::EventHandlerUI() : m_forwarder(std::make_unique<Util::FunctorExecutionForwarder>())
{
}

template <class T>
EventHandlerUI<T>::~EventHandlerUI() = default;

} // namespace Orvane::Glimmora
