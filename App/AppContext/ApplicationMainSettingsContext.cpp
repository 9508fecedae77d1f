#include "App/AppContext/ApplicationMainSettingsContext.h"

template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager>>;
template class Orvane::App::IAppContext<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager>;

namespace Orvane::App {

ApplicationMainSettingsContext::ApplicationMainSettingsContext(
    const std::shared_ptr<IApplicationSettingsManager>& applicationSettings,
    const std::shared_ptr<IProductSettingsManager>& productSettings)
    : IAppContext(applicationSettings, productSettings)
{
}

ApplicationMainSettingsContext::~ApplicationMainSettingsContext() = default;

} // namespace Orvane::App
