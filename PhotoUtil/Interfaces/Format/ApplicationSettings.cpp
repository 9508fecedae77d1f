#include "PhotoUtil/Interfaces/Format/Details/ApplicationSettings.h"

#include "App/Application/Application.h"

#include <QCoreApplication>

namespace Orvane::PhotoUtil {

std::shared_ptr<App::IApplicationSettingsManager> GetApplicationSettings()
{
    const auto* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    if (application == nullptr)
        return {};
    return application->GetSettingsManager();
}

} // namespace Orvane::PhotoUtil
