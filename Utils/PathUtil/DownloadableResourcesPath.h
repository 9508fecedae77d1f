#pragma once

#include "GlimmoraPathUtilExport.h"
#include "XylFilesystem/ioPath.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The fixed sub-folders of the per-user resources folder.
enum class DownloadableResourcesPathId
{
    Backgrounds, ///< "backgrounds"
    Configs, ///< "configs"
    Libraries, ///< "libraries"
};

/// The path of `name` inside the per-user folder of the product's major
/// version (the user's application-local data folder, then the major number:
/// ".../12/name"). Creates the version folder when it is missing; a failed
/// creation shows only when the path is used.
///
/// The major number comes from the application object's customisation
/// manager. Without an application object or manager (tools, tests), it is the
/// major number of QCoreApplication::applicationVersion(), or 0 when that does
/// not read as a version.
///
/// Throws std::invalid_argument for a name that holds a path separator ("/" or
/// "\") or is "." or "..": every result stays inside the version folder.
GLIMMORAPATHUTIL_EXPORT ioPath GetResourcePath(const std::string& name);

/// The per-user resources folder (".../12/resources") when `name` is empty,
/// else the sub-folder `name` inside it, as UTF-8 text with "/" separators.
/// Nothing but the version folder is created. Throws std::invalid_argument
/// for a name refused by GetResourcePath.
/// @code
/// const std::string backgrounds = PhotoUtil::GetDownloadableResourcesPath("backgrounds");
/// @endcode
GLIMMORAPATHUTIL_EXPORT std::string GetDownloadableResourcesPath(const std::string& name);

/// The folder of one of the fixed sub-folders: the resources folder, "/" and
/// the sub-folder's name.
GLIMMORAPATHUTIL_EXPORT std::string GetDownloadableResourcesPath(DownloadableResourcesPathId id);

} // namespace Orvane::PhotoUtil
