#pragma once

#include "AppFrameworkExport.h"

#include "XylFilesystem/ioPath.h"

#include <cstdint>
#include <functional>

namespace Orvane::Util {

/// The bytes free to this user on the drive that holds the path; -1 when the
/// drive cannot be asked (the path and its folders do not exist).
APPFRAMEWORK_EXPORT int64_t GetAvailableDiskSpace(const ioPath& path);

/// Answers GetAvailableDiskSpace from the function instead of the file
/// system, so that callers' handling of a full drive can be tested; an empty
/// function restores the file system's answer. Not thread-safe.
APPFRAMEWORK_EXPORT void SetAvailableDiskSpaceFunction(std::function<int64_t(const ioPath&)> function);

} // namespace Orvane::Util
