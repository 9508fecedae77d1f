#pragma once

#include "AppFrameworkExport.h"
#include "XylVersion/Version.h"

#include <QString>

namespace Orvane::Util {

/// The version as the user sees it: major and minor always, then the release
/// and build components up to the last one that is not 0 ("3.2", "3.2.1",
/// "3.2.0.118").
APPFRAMEWORK_EXPORT QString GenerateApplicationVisibleVersion(const Core::Version& version);

} // namespace Orvane::Util
