#include "App/AppContext/ApplicationFullSettingsContext.h"

template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager,
                                      Orvane::App::IMailSettingsManager, Orvane::App::IInstallerSettingsManager>>;
template class Orvane::App::IAppContext<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager,
                                        Orvane::App::IMailSettingsManager, Orvane::App::IInstallerSettingsManager>;

namespace Orvane::App {

ApplicationFullSettingsContext::ApplicationFullSettingsContext(
    const std::shared_ptr<IApplicationSettingsManager>& applicationSettings,
    const std::shared_ptr<IProductSettingsManager>& productSettings,
    const std::shared_ptr<IMailSettingsManager>& mailSettings,
    const std::shared_ptr<IInstallerSettingsManager>& installerSettings)
    : IAppContext(applicationSettings, productSettings, mailSettings, installerSettings)
{
}

ApplicationFullSettingsContext::~ApplicationFullSettingsContext() = default;

} // namespace Orvane::App
