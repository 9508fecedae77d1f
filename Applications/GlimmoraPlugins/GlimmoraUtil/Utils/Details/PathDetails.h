#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

#include "XylVersion/Version.h"

#include <QString>

#include <string>
#include <vector>

namespace Orvane::Glimmora::Details {

/// GetRemovable over a mount table in the form of /proc/self/mounts and a
/// sysfs tree rooted at `sysfsRoot`, so that tests can stand in for both.
GLIMMORAUTIL_EXPORT std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths, const QString& mountsFile,
                                                     const QString& sysfsRoot);

/// "Org_P1_3": organisation, product id and the version's first number.
GLIMMORAUTIL_EXPORT std::string ProductSubFolderName(const std::string& organization, const std::string& productId,
                                                     const Core::Version& version);

/// GetTempDirPath over a stored value, the default folder with its trailing
/// separator and the product sub-folder name.
GLIMMORAUTIL_EXPORT std::string ResolveTempDirPath(const std::string& stored, const QString& defaultFolder,
                                                   const std::string& subFolder, bool create);

} // namespace Orvane::Glimmora::Details
