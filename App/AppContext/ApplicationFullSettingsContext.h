#pragma once

#include "App/AppContext/IAppContext.h"
#include "AppContextExport.h"

namespace Orvane::App {

class ORVANE_CONTEXT_VISIBLE IApplicationSettingsManager;
class ORVANE_CONTEXT_VISIBLE IProductSettingsManager;
class ORVANE_CONTEXT_VISIBLE IMailSettingsManager;
class ORVANE_CONTEXT_VISIBLE IInstallerSettingsManager;

/// All four settings managers.
class APPCONTEXT_EXPORT ApplicationFullSettingsContext
    : public IAppContext<IApplicationSettingsManager, IProductSettingsManager, IMailSettingsManager,
                         IInstallerSettingsManager>
{
public:
    ApplicationFullSettingsContext(const std::shared_ptr<IApplicationSettingsManager>& applicationSettings,
                                   const std::shared_ptr<IProductSettingsManager>& productSettings,
                                   const std::shared_ptr<IMailSettingsManager>& mailSettings,
                                   const std::shared_ptr<IInstallerSettingsManager>& installerSettings);
    ~ApplicationFullSettingsContext() override;
};

} // namespace Orvane::App

extern template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager,
                                      Orvane::App::IMailSettingsManager, Orvane::App::IInstallerSettingsManager>>;
extern template class Orvane::App::IAppContext<Orvane::App::IApplicationSettingsManager,
                                               Orvane::App::IProductSettingsManager, Orvane::App::IMailSettingsManager,
                                               Orvane::App::IInstallerSettingsManager>;
