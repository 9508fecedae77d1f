#include "App/Application/Application.h"

#include "App/Application/CrashTracker/ICrashTracker.h"
#include "App/Application/Details/ApplicationBuildInfo.h"
#include "App/Application/Details/ApplicationIdentifiers.h"
#include "App/Application/Lifetime/ILifetimeManager.h"
#include "App/Application/Managers/DirectCallGateway.h"
#include "App/Application/Managers/TopManagerObserver.h"
#include "App/Application/Startup/Details/SplashController.h"
#include "App/Application/Startup/ISplash.h"
#include "AppKernel/LinksManager.h"
#include "CommonUtils/NotNull.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "XylOS/AppMutexLocker.h"
#include "ZQtUtil/StringConversion.h"
#include "ZQtUtil/VersionText.h"

#include <QDateTime>
#include <QEvent>
#include <QMetaEnum>
#include <QPointer>

#include <boost/core/demangle.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <sstream>
#include <thread>
#include <typeinfo>

namespace Orvane::App {

const Application::DisableAppMutexT Application::DISABLE_APP_MUTEX{};

namespace {

const std::array<std::string, 2>& BuildInformation()
{
    static const std::array<std::string, 2> lines{{
        std::string("FFmpeg version: ") + BuildInfo::FfmpegVersion,
        std::string("Build commit: ") + BuildInfo::BuildCommit,
    }};
    return lines;
}

// Process-wide: a mouse button is down / the mouse drags with it.
std::atomic<bool> g_buttonDown{false};
std::atomic<bool> g_dragging{false};

const char* const kWebCoreTimerClass = "WebCore::SharedTimerQt";

} // namespace

class Application::Impl : public TopManagerObserver
{
public:
    Impl(Application* application, const std::shared_ptr<ILifetimeManager>& lifetimeManager, bool withAppMutex)
        : m_application(application)
    {
        if (withAppMutex)
            m_appMutex = std::make_unique<Util::AppMutexLocker>(Identifiers::Application);
        m_splashController = new SplashController(application, lifetimeManager, std::shared_ptr<ISplash>());
        // Whether another process holds the lock does not matter: the single
        // instance is the main program's business.
        if (m_appMutex)
            m_appMutex->TryLockAppMutex();
        m_application->RegisterEventHandler(this);
        // Guarded: a start after the application is gone finds nothing to do.
        QPointer<Application> guard(application);
        if (lifetimeManager) {
            lifetimeManager->addOnStartCallback([guard] {
                if (guard && guard->m_impl)
                    guard->m_impl->OnStart();
            });
        }
    }

    ~Impl() override
    {
        m_application->UnregisterEventHandler(this);
        m_appMutex.reset();
    }

    using TopManagerObserver::OnContextChanged;

    void OnContextChanged(const std::shared_ptr<ICustomizationManager>& newManager,
                          const std::shared_ptr<ICustomizationManager>& /*oldManager*/) override
    {
        // The system always stores a present manager; an empty one names nothing.
        if (!newManager)
            return;
        QCoreApplication::setApplicationName(Util::Utf8ToQString(newManager->GetProductName()));
        QCoreApplication::setApplicationVersion(
            Util::GenerateApplicationVisibleVersion(newManager->GetProductVersion()));
        QCoreApplication::setOrganizationName(Util::Utf8ToQString(newManager->GetOrganizationName()));
        LOG(INFO) << "Product Version: " << Util::QStringToUtf8(QCoreApplication::applicationVersion());
        for (const std::string& line : BuildInformation())
            LOG(INFO) << line;
        if (FLAGS_v >= 1)
            LOG(INFO) << "Verbose logging enabled. Level=" << FLAGS_v;
    }

    void OnStart()
    {
        m_application->verifyAllManagersSet();
        if (m_splashController != nullptr) {
            m_splashController->deleteLater();
            m_splashController = nullptr;
        }
    }

    SplashController* splashController() const { return m_splashController; }

private:
    Application* m_application;
    std::unique_ptr<Util::AppMutexLocker> m_appMutex;
    SplashController* m_splashController = nullptr;
};

Application::Application(int& argc, char** argv, const std::shared_ptr<ILifetimeManager>& lifetimeManager)
    : QApplication(argc, argv)
{
    Construct(lifetimeManager, true);
}

Application::Application(int& argc, char** argv, const std::shared_ptr<ILifetimeManager>& lifetimeManager,
                         DisableAppMutexT)
    : QApplication(argc, argv)
{
    Construct(lifetimeManager, false);
}

void Application::Construct(const std::shared_ptr<ILifetimeManager>& lifetimeManager, bool withAppMutex)
{
    m_impl = std::make_unique<Impl>(this, lifetimeManager, withAppMutex);
    SetContext<ILifetimeManager>(lifetimeManager);
    SetContext<ExternalStimulus::IGateway>(std::make_shared<ExternalStimulus::DirectCallGateway>());
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
}

Application::~Application()
{
    // The private part first (it unregisters and releases the application
    // lock), then the registry with its managers, then QApplication with the
    // remaining children.
    m_impl.reset();
}

bool Application::CheckRunnedInstaller()
{
    Util::AppMutexLocker installerLock(Identifiers::Installer);
    if (installerLock.TryLockAppMutex())
        return false;
    // The steady clock: a wall-clock jump must neither stretch nor cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (true) {
        if (installerLock.TryLockAppMutex())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::chrono::steady_clock::now() >= deadline)
            return true;
    }
}

std::shared_ptr<ICustomizationManager> Application::GetCustomizationManager() const
{
    return GetContext<ICustomizationManager>();
}

void Application::SetCustomizationManager(const std::shared_ptr<ICustomizationManager>& manager)
{
    SetContext<ICustomizationManager>(manager);
}

std::shared_ptr<ILookAndFeelManager> Application::GetLookAndFeel() const
{
    return GetContext<ILookAndFeelManager>();
}

void Application::SetLookAndFeel(const std::shared_ptr<ILookAndFeelManager>& manager)
{
    SetContext<ILookAndFeelManager>(manager);
}

std::shared_ptr<IApplicationSettingsManager> Application::GetSettingsManager() const
{
    return GetContext<IApplicationSettingsManager>();
}

std::shared_ptr<IProductSettingsManager> Application::GetProductSettingsManager() const
{
    return GetContext<IProductSettingsManager>();
}

std::shared_ptr<IMailSettingsManager> Application::GetMailSettingsManager() const
{
    return GetContext<IMailSettingsManager>();
}

std::shared_ptr<IInstallerSettingsManager> Application::GetInstallerSettingsManager() const
{
    return GetContext<IInstallerSettingsManager>();
}

std::shared_ptr<ILaunchTypeProcessor> Application::GetLaunchTypeProcessor() const
{
    return GetContext<ILaunchTypeProcessor>();
}

void Application::SetLaunchTypeProcessor(const std::shared_ptr<ILaunchTypeProcessor>& processor)
{
    SetContext<ILaunchTypeProcessor>(processor);
}

std::shared_ptr<ILinksManager> Application::GetLinksManager()
{
    if (std::shared_ptr<ILinksManager> stored = GetContext<ILinksManager>())
        return stored;
    const std::string frame(63, '#');
    LOG(ERROR) << frame;
    LOG(ERROR) << "### Deprecated. SetLinksManager before use GetLinksManager! ###";
    LOG(ERROR) << frame;
    const std::shared_ptr<IInstallerSettingsManager> installer = GetInstallerSettingsManager();
    const std::shared_ptr<IProductSettingsManager> product = GetProductSettingsManager();
    const std::shared_ptr<IMailSettingsManager> mail = GetMailSettingsManager();
    const std::shared_ptr<ILookAndFeelManager> lookAndFeel = GetLookAndFeel();
    const std::shared_ptr<ICustomizationManager> customization = GetCustomizationManager();
    const std::shared_ptr<ILinksManager> created =
        std::make_shared<LinksManager>(NotNull<std::shared_ptr<ICustomizationManager>>(customization),
                                       NotNull<std::shared_ptr<ILookAndFeelManager>>(lookAndFeel),
                                       NotNull<std::shared_ptr<IMailSettingsManager>>(mail),
                                       NotNull<std::shared_ptr<IProductSettingsManager>>(product), installer);
    SetContext<ILinksManager>(created);
    return GetContext<ILinksManager>();
}

void Application::SetLinksManager(const std::shared_ptr<ILinksManager>& manager)
{
    SetContext<ILinksManager>(manager);
}

std::shared_ptr<ICrashTracker> Application::GetCrashTracker() const
{
    return GetContext<ICrashTracker>();
}

void Application::SetCrashTracker(const std::shared_ptr<ICrashTracker>& tracker)
{
    SetContext<ICrashTracker>(tracker);
}

std::shared_ptr<ExternalStimulus::IGateway> Application::GetExternalStimulusGateway() const
{
    return GetContext<ExternalStimulus::IGateway>();
}

void Application::SetExternalStimulusGateway(const std::shared_ptr<ExternalStimulus::IGateway>& gateway)
{
    SetContext<ExternalStimulus::IGateway>(gateway);
}

std::shared_ptr<ISplash> Application::GetSplash() const
{
    SplashController* controller = m_impl ? m_impl->splashController() : nullptr;
    return controller ? controller->GetSplash() : std::shared_ptr<ISplash>();
}

void Application::SetSplash(const std::shared_ptr<ISplash>& splash)
{
    if (SplashController* controller = m_impl ? m_impl->splashController() : nullptr)
        controller->SetSplash(splash);
}

int Application::GetDaysPassed() const
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::shared_ptr<IProductSettingsManager> product = GetProductSettingsManager();
    if (!product)
        return 0;
    const QString nowText = now.toString(Qt::TextDate);
    const QDateTime firstStart = QDateTime::fromString(
        Util::Utf8ToQString(product->GetString("DateOfFirstStart", Util::QStringToUtf8(nowText))), Qt::TextDate);
    if (!firstStart.isValid())
        return 0;
    return static_cast<int>(firstStart.daysTo(now));
}

QString Application::GetUrl(const URLKeys& key)
{
    return GetLinksManager()->GetUrl(key);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        g_buttonDown = true;
        break;
    case QEvent::MouseButtonRelease:
        g_buttonDown = false;
        g_dragging = false;
        break;
    case QEvent::MouseMove:
        if (g_buttonDown)
            g_dragging = true;
        break;
    case QEvent::Timer:
        // That timer starves the event loop while the mouse drags.
        if (g_dragging && receiver != nullptr
            && std::strcmp(receiver->metaObject()->className(), kWebCoreTimerClass) == 0)
            return false;
        break;
    default:
        break;
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        std::ostringstream message;
        message << "Exception has been caught in event processing\n"
                << "\tReceiver: "
                << (receiver ? boost::core::demangle(typeid(*receiver).name()) : std::string("<NULL>")) << "\n"
                << "\tEvent class: " << boost::core::demangle(typeid(*event).name()) << ". Event type: QEvent::";
        if (const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()))
            message << name;
        message << "\n"
                << "\tException details: " << boost::diagnostic_information(e);
        LOG(ERROR) << message.str();
        throw;
    }
}

} // namespace Orvane::App
