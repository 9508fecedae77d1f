#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

namespace Orvane::Glimmora {

/// The CRC-32 of a whole file as resource lists write it: 8 upper-case
/// hexadecimal digits ("0000ABCD"); empty when the file cannot be read.
GLIMMORAUTIL_EXPORT QString FileCrcText(const QString& path);

} // namespace Orvane::Glimmora
