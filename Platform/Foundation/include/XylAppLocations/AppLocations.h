#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"

#include <mutex>

namespace Orvane::Core {

/// The process's standard locations: where the installed program and its
/// resources lie, and the user's own folders (through QStandardPaths, so XDG on
/// Linux and the known folders on Windows).
/// @code
/// const ioPath fonts = Core::AppLocations::GetLocations().GetApplicationFolder() / ioPath("Fonts.json");
/// @endcode
class XYLFOUNDATION_EXPORT AppLocations
{
public:
    /// The one locations object of the process.
    static AppLocations& GetLocations();

    AppLocations(const AppLocations&) = delete;
    AppLocations& operator=(const AppLocations&) = delete;

    /// The folder of the installed program: the running executable's folder
    /// unless another one was set.
    ioPath GetApplicationFolder() const;

    /// The folder of what is installed with the program (themes, default
    /// configurations, databases). Installed resources lie beside the program.
    ioPath GetBundleResourceFolder() const;

    /// The user's application-local data folder (QStandardPaths'
    /// AppLocalDataLocation); it may not exist yet.
    ioPath GetAppLocalDataFolder() const;

    /// Makes `folder` the application folder (a program started from a staging
    /// folder, tests); an empty path restores the executable's folder.
    void SetApplicationFolder(const ioPath& folder);

private:
    AppLocations();

    mutable std::mutex m_mutex;
    ioPath m_applicationFolder;
};

} // namespace Orvane::Core
