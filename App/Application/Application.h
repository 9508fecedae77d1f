#pragma once

#include "App/Application/CrashTracker/ICrashTracker.h"
#include "App/Application/Managers/IGateway.h"
#include "App/Application/Managers/ITopManager.h"
#include "AppKernel/ICustomizationManager.h"
#include "AppKernel/ILinksManager.h"
#include "AppKernel/URLKeys.h"
#include "ApplicationExport.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IInstallerSettingsManager.h"
#include "PrefStoreManager/IMailSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"

#include <QApplication>

#include <memory>

class QEvent;
class QObject;
class QString;

namespace Orvane::App {

class ISplash;

/// The process's application object: a QApplication that also holds the
/// process-wide managers (ITopManager). The main program creates exactly one,
/// through its own subclass.
///
/// Other libraries reach it as the running Qt application:
/// @code
/// auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
/// if (app == nullptr)
///     return defaultValue; // tests and tools run without one
/// std::shared_ptr<App::IApplicationSettingsManager> settings = app->GetSettingsManager();
/// if (!settings)
///     return defaultValue; // no manager stored yet
/// @endcode
/// Callers must handle both absences: there is no App::Application while a
/// test or tool runs with a plain QCoreApplication (or none), and every getter
/// but GetLinksManager returns an empty pointer for a manager nobody stored.
/// The interfaces of the managers come with this header, except the
/// look-and-feel manager's.
///
/// It also takes the application lock for its whole life (a named lock that
/// does not keep a second instance from running), names the Qt application
/// when a customisation manager is stored, owns the splash controller until
/// the lifetime manager reports the start, and logs standard exceptions that
/// escape event delivery.
class APPLICATION_EXPORT Application : public QApplication, public ITopManager
{
    Q_OBJECT
    Q_INTERFACES(Orvane::App::ITopManager)

public:
    /// Selects the constructor that takes no application lock.
    struct DisableAppMutexT
    {};
    static const DisableAppMutexT DISABLE_APP_MUTEX;

    Application(int& argc, char** argv, const std::shared_ptr<ILifetimeManager>& lifetimeManager);
    Application(int& argc, char** argv, const std::shared_ptr<ILifetimeManager>& lifetimeManager, DisableAppMutexT);
    ~Application() override;

    /// True while the product's installer runs (it holds the installer lock).
    /// Waits up to about 500 ms for the lock; may run before any QApplication.
    static bool CheckRunnedInstaller();

    std::shared_ptr<ICustomizationManager> GetCustomizationManager() const;
    void SetCustomizationManager(const std::shared_ptr<ICustomizationManager>& manager);

    std::shared_ptr<ILookAndFeelManager> GetLookAndFeel() const;
    void SetLookAndFeel(const std::shared_ptr<ILookAndFeelManager>& manager);

    std::shared_ptr<IApplicationSettingsManager> GetSettingsManager() const;
    std::shared_ptr<IProductSettingsManager> GetProductSettingsManager() const;
    std::shared_ptr<IMailSettingsManager> GetMailSettingsManager() const;
    std::shared_ptr<IInstallerSettingsManager> GetInstallerSettingsManager() const;

    std::shared_ptr<ILaunchTypeProcessor> GetLaunchTypeProcessor() const;
    void SetLaunchTypeProcessor(const std::shared_ptr<ILaunchTypeProcessor>& processor);

    /// The stored links manager. When none is stored, logs three error lines,
    /// then builds, stores and returns a default App::LinksManager; that throws
    /// std::logic_error when the customisation, look-and-feel, mail settings or
    /// product settings manager is missing.
    std::shared_ptr<ILinksManager> GetLinksManager();
    void SetLinksManager(const std::shared_ptr<ILinksManager>& manager);

    std::shared_ptr<ICrashTracker> GetCrashTracker() const;
    void SetCrashTracker(const std::shared_ptr<ICrashTracker>& tracker);

    std::shared_ptr<ExternalStimulus::IGateway> GetExternalStimulusGateway() const;
    void SetExternalStimulusGateway(const std::shared_ptr<ExternalStimulus::IGateway>& gateway);

    /// The splash while the splash controller lives (until the start), else
    /// empty; SetSplash does nothing after the start.
    std::shared_ptr<ISplash> GetSplash() const;
    void SetSplash(const std::shared_ptr<ISplash>& splash);

    /// Calendar days since the product setting "DateOfFirstStart"; 0 when it is
    /// missing or does not read as a date.
    int GetDaysPassed() const;

    /// The address of a link key, from GetLinksManager.
    virtual QString GetUrl(const URLKeys& key);

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Construct(const std::shared_ptr<ILifetimeManager>& lifetimeManager, bool withAppMutex);

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
