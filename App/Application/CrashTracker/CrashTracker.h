#pragma once

#include "App/Application/CrashTracker/ICrashTracker.h"
#include "ApplicationExport.h"

#include <QString>

#include <memory>

class QCoreApplication;

namespace Orvane::App {

/// Keeps one open session per running process in a per-user INI file
/// (AppLocalDataLocation/Orvane/glimmora <version>/<executable>.ini, entries
/// "<pid>=<session id>"). The constructor opens this run's session and
/// collects the sessions whose process is gone as bad sessions; the destructor
/// closes this run's session, so only a run that never destroys its tracker (a
/// crash, a kill) leaves one behind.
/// @code
/// auto tracker = std::make_shared<App::CrashTracker>(QCoreApplication::instance());
/// for (const std::string& id : tracker->BadSessionsList())
///     ReportCrash(id);
/// tracker->ClearHistory();
/// @endcode
/// Used on the GUI thread.
class APPLICATION_EXPORT CrashTracker : public virtual ICrashTracker
{
public:
    explicit CrashTracker(QCoreApplication* application);
    ~CrashTracker() override;

    CrashTracker(const CrashTracker&) = delete;
    CrashTracker& operator=(const CrashTracker&) = delete;

    bool HasUnreportedCrash() const override;
    /// Empties the bad-session list and closes this run's session. The open
    /// sessions of other running instances stay.
    void ClearHistory() override;
    void StopSession() override;
    void InterruptSession(uint64_t processId) override;
    std::string SessionId() const override;
    std::deque<std::string> BadSessionsList() const override;
    std::deque<std::string> InterruptedSessions() const override;

    /// The session file of the running executable.
    static QString SessionFilePath();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
