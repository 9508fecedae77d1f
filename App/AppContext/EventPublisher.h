#pragma once

// The observer-list templates of the framework core, compiled into every
// library that uses them. Their type information is kept at default visibility
// so that one library's publisher is the same type as another's.

namespace Orvane::Core {

/// Where handlers of a given type register.
template <typename H>
class __attribute__((visibility("default"))) EventPublisher
{
public:
    virtual void RegisterEventHandler(H* handler) = 0;
    virtual void UnregisterEventHandler(H* handler) = 0;
    virtual ~EventPublisher() = default;

protected:
    EventPublisher() = default;
    // A copy shares no registration: handlers belong to the object they chose.
    EventPublisher(const EventPublisher&) {}
    EventPublisher& operator=(const EventPublisher&) { return *this; }
};

} // namespace Orvane::Core
