#include "LaunchModeResolver/LaunchModeResolver.h"

#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"

namespace Orvane::App {

ILaunchTypeProcessor::~ILaunchTypeProcessor() = default;

const char* const LaunchModeResolver::ApplicationLaunchedKey = "LaunchModeResolver/ApplicationLaunched";
const char* const LaunchModeResolver::ProductLaunchedKey = "LaunchModeResolver/ProductLaunched";

namespace {

int ResolveAndMark(ISettingsManager& settings, const char* key)
{
    const bool launchedBefore = settings.Contains(key);
    if (!launchedBefore)
        settings.SetBool(key, true);
    return launchedBefore ? ILaunchTypeProcessor::RegularLaunch : ILaunchTypeProcessor::FirstLaunch;
}

} // namespace

LaunchModeResolver::LaunchModeResolver(NotNull<std::shared_ptr<IApplicationSettingsManager>> applicationSettings,
                                       NotNull<std::shared_ptr<IProductSettingsManager>> productSettings)
    : m_applicationLaunchType(ResolveAndMark(*applicationSettings.get(), ApplicationLaunchedKey)),
      m_productLaunchType(ResolveAndMark(*productSettings.get(), ProductLaunchedKey))
{
}

LaunchModeResolver::~LaunchModeResolver() = default;

int LaunchModeResolver::getApplicationLaunchType() const
{
    return m_applicationLaunchType;
}

int LaunchModeResolver::getProductLaunchType() const
{
    return m_productLaunchType;
}

} // namespace Orvane::App
