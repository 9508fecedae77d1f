#pragma once

#include "GlimmoraUtilExport.h"

#include <QDateTime>

#include <string>

namespace Orvane::Glimmora::Details {

/// The key of the product setting that holds the first start.
inline constexpr const char* DATE_OF_FIRST_START = "DateOfFirstStart";

/// Midnights from the stored first start to now. The value is read as
/// "%D %T" (12/16/25 11:23:45, local time), else as Qt's text date; a value
/// in neither form counts from now.
GLIMMORAUTIL_EXPORT int DaysFromFirstStart(const std::string& stored, const QDateTime& now);

} // namespace Orvane::Glimmora::Details
