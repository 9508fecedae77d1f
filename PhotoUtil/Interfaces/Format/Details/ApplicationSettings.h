#pragma once

#include <memory>

namespace Orvane::App {
class IApplicationSettingsManager;
}

namespace Orvane::PhotoUtil {

/// The application settings manager of the running App::Application, or an
/// empty pointer when the process runs without one (tests, tools) or no
/// manager is registered; callers then keep their built-in defaults.
std::shared_ptr<App::IApplicationSettingsManager> GetApplicationSettings();

} // namespace Orvane::PhotoUtil
