#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/StatisticsEventHandler.h"

#include "App/Application/Application.h"
#include "App/Application/CrashTracker/ICrashTracker.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "AppKernel/ICustomizationManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/AppLanguageFiller.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/CountryNameFiller.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "PrefStoreManager/IProductSettingsManager.h"
#include "Tracking/AppEventTrackerShim.h"
#include "Tracking/ApplicationEventTrackerFactory.h"
#include "Tracking/Fillers/WorkStationFeaturesFiller.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>

#include <glog/logging.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Orvane::Glimmora {

namespace {

/// The tracker of a sink that is not enabled: it drops every event.
class ApplicationTrackerStub : public virtual Tracking::IApplicationTracker
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    bool Initialize(const std::string&, const Core::Version&, const std::string&, const std::string&,
                    std::shared_ptr<App::ILoggerFactory>) override
    {
        return true;
    }
    bool Deinitialize() override { return true; }
    bool IsInitialized() const override { return true; }
    bool TrackEvent(const std::string&, const Parameters&) override { return true; }
    bool TrackException(const std::string&, const std::string&, const std::string&) override { return true; }
    void AddParametersForAllTrackEvent(const Parameters&) override {}

private:
    RefCountImpl m_refCount;
};

App::Application& StatisticsApplication()
{
    return *static_cast<App::Application*>(QCoreApplication::instance());
}

void AddLanguage(PhotoCore::ParamListString& parameters)
{
    App::Application* application = &StatisticsApplication();
    Tracking::Fillers::AppLanguageFiller([application] {
        return application->GetLookAndFeel()->GetCurrentLocale();
    }).appendParams(parameters);
}

void AddWorkStationFeatures(PhotoCore::ParamListString& parameters)
{
    Tracking::Fillers::WorkStationFeaturesFiller().appendParams(parameters);
}

const char* const STATISTICS_SLOT_EVENT =
    SLOT(OnTrackEventString(const std::string&, const PhotoCore::ParamListString&));
const char* const STATISTICS_SLOT_EVENT_VIEW =
    SLOT(OnTrackEventStringView(std::string_view, const PhotoCore::ParamListStringView&));
const char* const STATISTICS_SLOT_ONCE_EVENT =
    SLOT(OnTrackOnceEventString(const std::string&, const PhotoCore::ParamListString&));

} // namespace

struct StatisticsEventHandler::Impl
{
    boost::intrusive_ptr<Tracking::IApplicationTracker> activeTracker;
    boost::intrusive_ptr<Tracking::AppEventTrackerShim> realTracker;
    std::vector<std::pair<std::string, PhotoCore::ParamListString>> onceCache;
    Core::Version productVersion;
    std::string trackerInitializer;
    std::string moduleName;
    std::string dumpFilePath;
    bool started = false;
};

StatisticsEventHandler::StatisticsEventHandler() : m_impl(std::make_unique<Impl>())
{
    App::Application& application = StatisticsApplication();
    m_impl->activeTracker = new ApplicationTrackerStub;
    m_impl->realTracker = new Tracking::AppEventTrackerShim(application.GetProductSettingsManager(),
                                                            Tracking::AppEventTrackerShimExcludeFillers::All);
    const std::shared_ptr<App::ICustomizationManager> customization = application.GetCustomizationManager();
    m_impl->productVersion = customization->GetProductVersion();
    m_impl->moduleName = customization->GetModuleName();
    m_impl->trackerInitializer = customization->GetTrackerInitializerString();
    Tracking::ApplicationEventTrackerFactory::AddWrapper(m_impl->realTracker);
}

StatisticsEventHandler::~StatisticsEventHandler()
{
    VLOG(30) << "Statistics event handler is dead";
}

void StatisticsEventHandler::TrackEventStringInternal(const std::string& name,
                                                      const PhotoCore::ParamListString& parameters)
{
    VLOG(4001) << "Sending event \"" << name << "\"";
    m_impl->activeTracker->TrackEvent(name, parameters);
}

void StatisticsEventHandler::TrackOnceEventStringInternal(const std::string& name,
                                                          const PhotoCore::ParamListString& parameters)
{
    auto& cache = m_impl->onceCache;
    const auto pair = std::make_pair(name, parameters);
    if (std::find(cache.begin(), cache.end(), pair) != cache.end())
        return;
    TrackEventStringInternal(name, parameters);
    cache.push_back(pair);
}

void StatisticsEventHandler::ResetCacheInternal()
{
    m_impl->onceCache.clear();
}

void StatisticsEventHandler::OnTrackEventString(const std::string& name, const PhotoCore::ParamListString& parameters)
{
    TrackEventString(name, parameters);
}

void StatisticsEventHandler::OnTrackEventStringView(std::string_view name,
                                                    const PhotoCore::ParamListStringView& parameters)
{
    PhotoCore::ParamListString copied;
    for (const auto& entry : parameters)
        copied.emplace(std::string(entry.first), entry.second);
    TrackEventString(std::string(name), copied);
}

void StatisticsEventHandler::OnTrackOnceEventString(const std::string& name,
                                                    const PhotoCore::ParamListString& parameters)
{
    TrackOnceEventString(name, parameters);
}

void StatisticsEventHandler::RegisterReceivers(bool on)
{
    using Ids = GlimmoraInt::IObjectsConnectorID;
    const std::pair<const QString*, const char*> receivers[] = {
        {&Ids::TRACK_EVENT_STRING, STATISTICS_SLOT_EVENT},
        {&Ids::TRACK_EVENT_STRING_VIEW, STATISTICS_SLOT_EVENT_VIEW},
        {&Ids::TRACK_ONCE_EVENT_STRING, STATISTICS_SLOT_ONCE_EVENT}};
    for (const auto& receiver : receivers) {
        if (on)
            Util::ObjectsConnector::registerReceiver(*receiver.first, this, receiver.second, false);
        else
            Util::ObjectsConnector::unregisterReceiver(*receiver.first, this, receiver.second);
    }
}

void StatisticsEventHandler::setEnabled(bool enabled)
{
    if (!Tracking::ApplicationEventTrackerFactory::GetApplicationTracker()) {
        LOG(WARNING) << "General statistics tracker not found";
        return;
    }
    App::Application& application = StatisticsApplication();
    const bool effective = enabled && !application.GetCustomizationManager()->IsStatisticsDisabled();
    RegisterReceivers(false);
    // Disabling only stops the connector's events: what reaches the sink
    // directly still goes to the tracker, as the editor core relies on.
    if (!effective)
        return;

    Tracking::AppEventTrackerShim& real = *m_impl->realTracker;
    if (!real.IsInitialized()
        && real.Initialize(m_impl->trackerInitializer, m_impl->productVersion, m_impl->moduleName, m_impl->dumpFilePath,
                           nullptr))
        real.AddParametersForAllTrackEvent(
            {{Tracking::GeneralOrvaneTracker::SID, application.GetCrashTracker()->SessionId()}});
    if (!real.IsInitialized())
        return;
    m_impl->activeTracker = m_impl->realTracker;
    RegisterReceivers(true);

    if (m_impl->started)
        return;
    m_impl->started = true;
    TrackCrashedSessions();
    PhotoCore::ParamListString parameters;
    AddLanguage(parameters);
    if (application.GetLaunchTypeProcessor()->getApplicationLaunchType() == 1) {
        Tracking::Fillers::CountryNameFiller().appendParams(parameters);
        AddWorkStationFeatures(parameters);
        TrackEventString(Tracking::GeneralOrvaneTracker::APP_FIRST_START, parameters);
    } else {
        TrackEventString(Tracking::GeneralOrvaneTracker::APP_EVERY_START, parameters);
    }
}

void StatisticsEventHandler::TrackCrashedSessions()
{
    for (const std::string& session : StatisticsApplication().GetCrashTracker()->BadSessionsList()) {
        PhotoCore::ParamListString parameters{{Tracking::GeneralOrvaneTracker::SID, session},
                                              {"EXCEPTION_TYPE", ""},
                                              {"EXCEPTION_MESSAGE", ""},
                                              {"EXCEPTION_STACKTRACE", ""}};
        AddLanguage(parameters);
        AddWorkStationFeatures(parameters);
        TrackEventString(Tracking::GeneralOrvaneTracker::APP_FAILED, parameters);
    }
}

void StatisticsEventHandler::SetStatisticDumpFilePath(const std::string& path)
{
    m_impl->dumpFilePath = path;
    m_impl->realTracker->Initialize(m_impl->trackerInitializer, m_impl->productVersion, m_impl->moduleName, path,
                                    nullptr);
    m_impl->activeTracker = m_impl->realTracker;
}

void StatisticsEventHandler::close()
{
    VLOG(30) << "Closing statistics event handler";
    PhotoCore::ParamListString parameters;
    AddLanguage(parameters);
    TrackEventStringInternal(Tracking::GeneralOrvaneTracker::APP_EXIT, parameters);
    m_impl->activeTracker->Deinitialize();
}

bool StatisticsEventHandler::IsInitialize() const
{
    return m_impl->activeTracker->IsInitialized();
}

} // namespace Orvane::Glimmora
