#pragma once

#include "App/Application/Managers/ITopManager.h"
#include "ApplicationExport.h"

namespace Orvane::App {

/// An observer of every manager of the application object whose notifications
/// do nothing: subclasses override the ones they need.
struct APPLICATION_EXPORT TopManagerObserver : public TopManagerContext::Observer
{
    ~TopManagerObserver() override;

    void OnContextChanged(const std::shared_ptr<ICustomizationManager>& newManager,
                          const std::shared_ptr<ICustomizationManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ILookAndFeelManager>& newManager,
                          const std::shared_ptr<ILookAndFeelManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<IApplicationSettingsManager>& newManager,
                          const std::shared_ptr<IApplicationSettingsManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<IProductSettingsManager>& newManager,
                          const std::shared_ptr<IProductSettingsManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<IMailSettingsManager>& newManager,
                          const std::shared_ptr<IMailSettingsManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<IInstallerSettingsManager>& newManager,
                          const std::shared_ptr<IInstallerSettingsManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ILaunchTypeProcessor>& newManager,
                          const std::shared_ptr<ILaunchTypeProcessor>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ILinksManager>& newManager,
                          const std::shared_ptr<ILinksManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ICrashTracker>& newManager,
                          const std::shared_ptr<ICrashTracker>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ExternalStimulus::IGateway>& newManager,
                          const std::shared_ptr<ExternalStimulus::IGateway>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<ILifetimeManager>& newManager,
                          const std::shared_ptr<ILifetimeManager>& oldManager) override;
    void OnContextChanged(const std::shared_ptr<IInternetConnectionChecker>& newManager,
                          const std::shared_ptr<IInternetConnectionChecker>& oldManager) override;
};

} // namespace Orvane::App
