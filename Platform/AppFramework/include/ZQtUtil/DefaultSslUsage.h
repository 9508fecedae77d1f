#pragma once

#include "AppFrameworkExport.h"

namespace Orvane::Util {

/// Whether the framework builds "https" addresses where a service offers both
/// "http" and "https" (true until set otherwise). Process-wide; set it before
/// the first address is built.
APPFRAMEWORK_EXPORT void SetDefaultSslUsage(bool useSsl);
APPFRAMEWORK_EXPORT bool GetDefaultSslUsage();

} // namespace Orvane::Util
