#pragma once

#include "AppFrameworkExport.h"
#include "CommonUtils/NotNull.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"

#include <memory>

namespace Orvane::App {

class IApplicationSettingsManager;
class IProductSettingsManager;

/// Decides the launch type at construction: a first launch is one for which
/// a marker setting is not yet written ("LaunchModeResolver/ApplicationLaunched"
/// in the application settings for the application's type,
/// "LaunchModeResolver/ProductLaunched" in the product settings for the
/// product's). The constructor then writes both, so the next run is a regular
/// one.
class APPFRAMEWORK_EXPORT LaunchModeResolver : public virtual ILaunchTypeProcessor
{
public:
    LaunchModeResolver(NotNull<std::shared_ptr<IApplicationSettingsManager>> applicationSettings,
                       NotNull<std::shared_ptr<IProductSettingsManager>> productSettings);
    ~LaunchModeResolver() override;

    /// The settings keys whose absence marks a first launch.
    static const char* const ApplicationLaunchedKey;
    static const char* const ProductLaunchedKey;

    int getApplicationLaunchType() const override;
    int getProductLaunchType() const override;

private:
    int m_applicationLaunchType;
    int m_productLaunchType;
};

} // namespace Orvane::App
