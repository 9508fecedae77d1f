#pragma once

#include "AppFrameworkExport.h"
#include "XylVersion/Version.h"

#include <QString>

namespace Orvane::Util {

/// Reads a version text whose components are separated by any character of
/// `separators` ("3.2-118" with "-." is 3, 2, 118) and keeps its first `count`
/// components (at most four); the other components are 0, as is a component
/// that is not a decimal number.
APPFRAMEWORK_EXPORT Core::Version ShrinkVersionFromString(const QString& text, int count, const QString& separators);

} // namespace Orvane::Util
