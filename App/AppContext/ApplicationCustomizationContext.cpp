#include "App/AppContext/ApplicationCustomizationContext.h"

template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::ICustomizationManager, Orvane::App::ILookAndFeelManager>>;
template class Orvane::App::IAppContext<Orvane::App::ICustomizationManager, Orvane::App::ILookAndFeelManager>;

namespace Orvane::App {

ApplicationCustomizationContext::ApplicationCustomizationContext(
    const std::shared_ptr<ICustomizationManager>& customization,
    const std::shared_ptr<ILookAndFeelManager>& lookAndFeel)
    : IAppContext(customization, lookAndFeel)
{
}

ApplicationCustomizationContext::~ApplicationCustomizationContext() = default;

} // namespace Orvane::App
