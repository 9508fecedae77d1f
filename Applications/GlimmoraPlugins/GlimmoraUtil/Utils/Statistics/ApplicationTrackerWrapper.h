#pragma once

#include "GlimmoraUtilExport.h"
#include "Tracking/ApplicationTrackerWrapperDefault.h"

#include <memory>

namespace Orvane::Glimmora {

class StatisticsEventHandler;

/// Lets the tracking framework's own events reach the statistics sink: the
/// main program registers it with the tracker factory and takes the sink
/// from it.
/// @code
/// auto wrapper = ApplicationTrackerWrapper::Create();
/// Tracking::ApplicationEventTrackerFactory::AddWrapper(wrapper);
/// auto sink = dynamic_cast<ApplicationTrackerWrapper&>(*wrapper).GetStatisticsEventHandler();
/// @endcode
class GLIMMORAUTIL_EXPORT ApplicationTrackerWrapper : public virtual Tracking::ApplicationTrackerWrapperDefault
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// A new wrapper with its new sink; GUI thread.
    static boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> Create();

    std::shared_ptr<StatisticsEventHandler> GetStatisticsEventHandler() const;

    bool Initialize(const std::string& initializer, const Core::Version& version, const std::string& moduleName,
                    const std::string& dumpPath, std::shared_ptr<App::ILoggerFactory> loggerFactory) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    /// Into the sink, which moves it to the GUI thread.
    bool TrackEvent(const std::string& name, const Parameters& parameters) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stackTrace) override;
    void AddParametersForAllTrackEvent(const Parameters& parameters) override;

private:
    ApplicationTrackerWrapper();
    ~ApplicationTrackerWrapper() override;

    RefCountImpl m_refCount;
    std::shared_ptr<StatisticsEventHandler> m_sink;
};

} // namespace Orvane::Glimmora
