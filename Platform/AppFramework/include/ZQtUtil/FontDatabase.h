#pragma once

#include "AppFrameworkExport.h"

class QString;

namespace Orvane::Util {

/// The application's font registry: fonts that themes bring along.
class APPFRAMEWORK_EXPORT FontDatabase
{
public:
    /// Registers the font file (a file or resource path) with Qt's application
    /// font database. Returns Qt's font id, or -1 (logged as a warning) when
    /// the file cannot be read as a font.
    static int addApplicationFont(const QString& path);
};

} // namespace Orvane::Util
