#pragma once

#include "App/AppContext/IAppContext.h"
#include "ApplicationExport.h"

#include <QObject>

namespace Orvane::ExternalStimulus {
class IGateway;
}

namespace Orvane::App {

class ICustomizationManager;
class ILookAndFeelManager;
class IApplicationSettingsManager;
class IProductSettingsManager;
class IMailSettingsManager;
class IInstallerSettingsManager;
class ILaunchTypeProcessor;
class ILinksManager;
class ICrashTracker;
class ILifetimeManager;
class IInternetConnectionChecker;

/// The registry of the process-wide managers, one per interface, in this order.
using TopManagerContext =
    IAppContext<ICustomizationManager, ILookAndFeelManager, IApplicationSettingsManager, IProductSettingsManager,
                IMailSettingsManager, IInstallerSettingsManager, ILaunchTypeProcessor, ILinksManager, ICrashTracker,
                ExternalStimulus::IGateway, ILifetimeManager, IInternetConnectionChecker>;

/// The application object as holder of the process-wide managers.
class APPLICATION_EXPORT ITopManager : public TopManagerContext
{
public:
    ~ITopManager() override;

protected:
    ITopManager();
};

} // namespace Orvane::App

// Lets qobject_cast and QObject::qt_metacast reach the registry part of the
// application object by the name "ITopManager".
Q_DECLARE_INTERFACE(Orvane::App::ITopManager, "ITopManager")
