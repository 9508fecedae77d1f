#pragma once

#include "AppFrameworkExport.h"

#include <QString>

#include <cstdint>

namespace Orvane::Util {

/// The units of FormatFileSize, smallest first.
enum class SizeUnit : int
{
    Bytes = 0,
    KiloBytes = 1,
    MegaBytes = 2,
    GigaBytes = 3,
    TeraBytes = 4,
};

/// A file size for people: the largest unit, not below `smallest`, in which
/// the size reaches 1, with at most `precision` decimals and no trailing
/// zeros, in the C locale ("1.5 MB", "512 B", "2 KB"). `kilo` is the step
/// between units (1024 or 1000); a size below zero reads as 0.
/// @code
/// Util::FormatFileSize(1572864, 1, 0, 1024); // "1.5 MB"
/// @endcode
APPFRAMEWORK_EXPORT QString FormatFileSize(int64_t size, int precision, int smallest, int kilo);

} // namespace Orvane::Util
