#pragma once

#include "ApplicationExport.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Orvane::App {

/// Notices runs of the program that ended without closing their session.
class APPLICATION_EXPORT ICrashTracker
{
public:
    virtual ~ICrashTracker();

    /// True when earlier runs left bad sessions.
    virtual bool HasUnreportedCrash() const = 0;
    /// Forgets the bad sessions (they have been reported).
    virtual void ClearHistory() = 0;
    /// Closes this run's session.
    virtual void StopSession() = 0;
    /// Takes over the open session of another process.
    virtual void InterruptSession(uint64_t processId) = 0;
    /// This run's session id.
    virtual std::string SessionId() const = 0;
    /// Session ids of earlier runs that crashed or were killed, in the order found.
    virtual std::deque<std::string> BadSessionsList() const = 0;
    /// Session ids taken over by InterruptSession, in that order.
    virtual std::deque<std::string> InterruptedSessions() const = 0;
};

} // namespace Orvane::App
