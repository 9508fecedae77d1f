#include "App/Application/Managers/TopManagerObserver.h"

namespace Orvane::App {

TopManagerObserver::~TopManagerObserver() = default;

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ICustomizationManager>&,
                                          const std::shared_ptr<ICustomizationManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ILookAndFeelManager>&,
                                          const std::shared_ptr<ILookAndFeelManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<IApplicationSettingsManager>&,
                                          const std::shared_ptr<IApplicationSettingsManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<IProductSettingsManager>&,
                                          const std::shared_ptr<IProductSettingsManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<IMailSettingsManager>&,
                                          const std::shared_ptr<IMailSettingsManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<IInstallerSettingsManager>&,
                                          const std::shared_ptr<IInstallerSettingsManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ILaunchTypeProcessor>&,
                                          const std::shared_ptr<ILaunchTypeProcessor>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ILinksManager>&, const std::shared_ptr<ILinksManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ICrashTracker>&, const std::shared_ptr<ICrashTracker>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ExternalStimulus::IGateway>&,
                                          const std::shared_ptr<ExternalStimulus::IGateway>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<ILifetimeManager>&,
                                          const std::shared_ptr<ILifetimeManager>&)
{
}

void TopManagerObserver::OnContextChanged(const std::shared_ptr<IInternetConnectionChecker>&,
                                          const std::shared_ptr<IInternetConnectionChecker>&)
{
}

} // namespace Orvane::App
