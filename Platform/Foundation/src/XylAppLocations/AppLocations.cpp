#include "XylAppLocations/AppLocations.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <system_error>

namespace Orvane::Core {

namespace {

ioPath ExecutableFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return ioPath(QCoreApplication::applicationDirPath().toUtf8().toStdString());
    // Before the application object exists (static initialisation, tools):
    // the kernel knows the executable.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return ioPath(executable.parent_path());
    return ioPath(std::filesystem::current_path(error));
}

} // namespace

AppLocations::AppLocations() = default;

AppLocations& AppLocations::GetLocations()
{
    static AppLocations locations;
    return locations;
}

ioPath AppLocations::GetApplicationFolder() const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_applicationFolder.empty())
            return m_applicationFolder;
    }
    return ExecutableFolder();
}

ioPath AppLocations::GetBundleResourceFolder() const
{
    return GetApplicationFolder();
}

ioPath AppLocations::GetAppLocalDataFolder() const
{
    return ioPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toUtf8().toStdString());
}

void AppLocations::SetApplicationFolder(const ioPath& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_applicationFolder = folder;
}

} // namespace Orvane::Core
