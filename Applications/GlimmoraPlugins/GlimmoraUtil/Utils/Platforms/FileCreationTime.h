#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

class QDateTime;

namespace Orvane::Glimmora {

/// Stamps the time as the existing file's creation time, leaving its access
/// and write times alone; whether it was set. Linux file systems keep a birth
/// time but offer no call to change it, so here the answer is always false
/// and the file is not touched; callers ignore the result.
GLIMMORAUTIL_EXPORT bool SetFileDateTimeCreate(const ioPath& path, const QDateTime& dateTime);

} // namespace Orvane::Glimmora
