#include "Tracking/ApplicationTrackerWrapperDefault.h"
#include "Tracking/IApplicationTrackerWrapper.h"

namespace Orvane::Tracking {

IApplicationTracker::~IApplicationTracker() = default;

IApplicationTrackerWrapper::~IApplicationTrackerWrapper() = default;

ApplicationTrackerWrapperDefault::~ApplicationTrackerWrapperDefault() = default;

bool ApplicationTrackerWrapperDefault::Initialize(const std::string& initializer, const Core::Version& version,
                                                  const std::string& moduleName, const std::string& dumpPath,
                                                  std::shared_ptr<App::ILoggerFactory> loggerFactory)
{
    return m_source && m_source->Initialize(initializer, version, moduleName, dumpPath, std::move(loggerFactory));
}

bool ApplicationTrackerWrapperDefault::Deinitialize()
{
    return m_source && m_source->Deinitialize();
}

bool ApplicationTrackerWrapperDefault::IsInitialized() const
{
    return m_source && m_source->IsInitialized();
}

bool ApplicationTrackerWrapperDefault::TrackEvent(const std::string& name, const Parameters& parameters)
{
    return m_source && m_source->TrackEvent(name, parameters);
}

bool ApplicationTrackerWrapperDefault::TrackException(const std::string& type, const std::string& message,
                                                      const std::string& stackTrace)
{
    return m_source && m_source->TrackException(type, message, stackTrace);
}

void ApplicationTrackerWrapperDefault::AddParametersForAllTrackEvent(const Parameters& parameters)
{
    if (m_source)
        m_source->AddParametersForAllTrackEvent(parameters);
}

void ApplicationTrackerWrapperDefault::SetSource(const boost::intrusive_ptr<IApplicationTracker>& source)
{
    m_source = source;
}

boost::intrusive_ptr<IApplicationTracker> ApplicationTrackerWrapperDefault::GetSource() const
{
    return m_source;
}

} // namespace Orvane::Tracking
