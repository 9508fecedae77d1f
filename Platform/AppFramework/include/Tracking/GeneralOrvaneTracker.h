#pragma once

#include "Tracking/IApplicationTracker.h"

#include <mutex>

namespace Orvane::Tracking {

/// The application's own tracker. It sends nothing over the network: once
/// initialised, each event (with the parameters added for all events) is
/// kept as the last event and, when a dump file was given, appended to it as
/// one JSON line {"event": name, "parameters": {...}}. Any thread.
class APPFRAMEWORK_EXPORT GeneralOrvaneTracker : public virtual IApplicationTracker
{
public:
    /// The session id parameter.
    static const char* const SID;
    static const char* const APP_FAILED;
    static const char* const APP_EXIT;
    static const char* const APP_EVERY_START;
    static const char* const APP_FIRST_START;

    GeneralOrvaneTracker();

    bool Initialize(const std::string& initializer, const Core::Version& version, const std::string& moduleName,
                    const std::string& dumpPath, std::shared_ptr<App::ILoggerFactory> loggerFactory) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    /// False while not initialised (the event is dropped) or when the dump
    /// file cannot be written.
    bool TrackEvent(const std::string& name, const Parameters& parameters) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stackTrace) override;
    void AddParametersForAllTrackEvent(const Parameters& parameters) override;

protected:
    ~GeneralOrvaneTracker() override;

private:
    mutable std::mutex m_mutex;
    bool m_initialized = false;
    std::string m_dumpPath;
    Parameters m_forAllEvents;
};

} // namespace Orvane::Tracking
