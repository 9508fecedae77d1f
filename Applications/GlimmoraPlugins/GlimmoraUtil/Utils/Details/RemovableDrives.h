#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

#include <QString>

#include <vector>

namespace Orvane::Glimmora::Details {

/// GetRemovable over a mount table in the form of /proc/self/mounts and a
/// sysfs tree rooted at `sysfsRoot`, so that tests can stand in for both.
GLIMMORAUTIL_EXPORT std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths, const QString& mountsFile,
                                                     const QString& sysfsRoot);

} // namespace Orvane::Glimmora::Details
