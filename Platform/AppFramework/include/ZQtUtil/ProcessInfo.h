#pragma once

#include "AppFrameworkExport.h"

#include <QString>

#include <cstdint>

namespace Orvane::Util {

/// The bitness of the running build: "64" or "32".
APPFRAMEWORK_EXPORT QString AppBits();

/// Whether the process `pid` runs and runs the executable `executablePath`
/// (its /proc/<pid>/exe). A pid that now belongs to another program counts as
/// not running, so a recycled pid is not mistaken for a live instance. An
/// empty path only asks whether the process exists.
APPFRAMEWORK_EXPORT bool IsProcessRunning(uint64_t pid, const QString& executablePath);

} // namespace Orvane::Util
