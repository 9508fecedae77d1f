#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include "App/Application/Application.h"
#include "AppKernel/ICustomizationManager.h"
#include "XylAppLocations/AppLocations.h"
#include "XylException/Exception.h"
#include "XylVersion/Version.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace Orvane::PhotoUtil {

namespace {

const std::pair<DownloadableResourcesPathId, const char*> kSubFolders[] = {
    {DownloadableResourcesPathId::Backgrounds, "backgrounds"},
    {DownloadableResourcesPathId::Configs, "configs"},
    {DownloadableResourcesPathId::Libraries, "libraries"},
};

// Names reach these functions from downloaded lists: one that could climb out
// of the version folder or into another folder is refused.
void CheckName(const std::string& name)
{
    if (name.find_first_of("/\\") == std::string::npos && name != "." && name != "..")
        return;
    boost::throw_exception(std::invalid_argument("Invalid resource name: \"" + name + "\"\n" + GetCallStack()));
}

int MajorVersion()
{
    if (auto* application = qobject_cast<App::Application*>(QCoreApplication::instance())) {
        if (const auto manager = application->GetCustomizationManager())
            return manager->GetProductVersion().Major();
    }
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        LOG(WARNING) << "No customisation manager: the resource folder follows the application version \""
                     << QCoreApplication::applicationVersion().toStdString() << "\"";
    Core::Version version;
    if (Core::Util::TryVersionFromString(QCoreApplication::applicationVersion().toStdString(), version))
        return version.Major();
    return 0;
}

ioPath ResourcePath(const std::string& name)
{
    const QString base =
        QString::fromStdString(Core::AppLocations::GetLocations().GetAppLocalDataFolder().utf8string());
    const QString versionFolder = base + QLatin1Char('/') + QString::number(MajorVersion());
    if (!QDir(versionFolder).exists())
        QDir().mkpath(versionFolder);
    const QString path = versionFolder + QLatin1Char('/') + QString::fromUtf8(name.data(), int(name.size()));
    return ioPath(path.toUtf8().toStdString());
}

} // namespace

ioPath GetResourcePath(const std::string& name)
{
    CheckName(name);
    return ResourcePath(name);
}

std::string GetDownloadableResourcesPath(const std::string& name)
{
    if (!name.empty())
        CheckName(name);
    std::string path = ResourcePath("resources").utf8string();
    if (!name.empty())
        path += "/" + name;
    return path;
}

std::string GetDownloadableResourcesPath(DownloadableResourcesPathId id)
{
    for (const auto& [member, folder] : kSubFolders) {
        if (member == id)
            return GetDownloadableResourcesPath(std::string()) + "/" + folder;
    }
    boost::throw_exception(std::invalid_argument(
        "Unknown downloadable resources folder: " + std::to_string(static_cast<int>(id)) + "\n" + GetCallStack()));
}

} // namespace Orvane::PhotoUtil
