#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/ApplicationTrackerWrapper.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/StatisticsEventHandler.h"

namespace Orvane::Glimmora {

boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> ApplicationTrackerWrapper::Create()
{
    return boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper>(new ApplicationTrackerWrapper);
}

ApplicationTrackerWrapper::ApplicationTrackerWrapper() : m_sink(std::make_shared<StatisticsEventHandler>())
{
}

ApplicationTrackerWrapper::~ApplicationTrackerWrapper() = default;

std::shared_ptr<StatisticsEventHandler> ApplicationTrackerWrapper::GetStatisticsEventHandler() const
{
    return m_sink;
}

bool ApplicationTrackerWrapper::Initialize(const std::string&, const Core::Version&, const std::string&,
                                           const std::string&, std::shared_ptr<App::ILoggerFactory>)
{
    return true;
}

bool ApplicationTrackerWrapper::Deinitialize()
{
    return true;
}

bool ApplicationTrackerWrapper::IsInitialized() const
{
    return m_sink->IsInitialize();
}

bool ApplicationTrackerWrapper::TrackEvent(const std::string& name, const Parameters& parameters)
{
    m_sink->TrackEventString(name, parameters);
    return true;
}

bool ApplicationTrackerWrapper::TrackException(const std::string&, const std::string&, const std::string&)
{
    return true;
}

void ApplicationTrackerWrapper::AddParametersForAllTrackEvent(const Parameters&)
{
}

} // namespace Orvane::Glimmora
