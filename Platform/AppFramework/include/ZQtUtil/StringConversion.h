#pragma once

#include "AppFrameworkExport.h"

#include <QString>

#include <string>

namespace Orvane::Util {

/// Strings cross the framework's interfaces as UTF-8 std::string.
APPFRAMEWORK_EXPORT QString Utf8ToQString(const std::string& text);
APPFRAMEWORK_EXPORT std::string QStringToUtf8(const QString& text);

} // namespace Orvane::Util
