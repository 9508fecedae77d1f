#pragma once

#include <exception>
#include <string>

namespace Orvane {
class ioPath;
}

namespace Orvane::PhotoCore::Details {

/// What a log line says about a failure of the frame storage: the description
/// of our own exceptions, the message of standard ones, "Unknown error" else.
std::string FailureReason(const std::exception_ptr& failure);

/// Throws PhotoCoreException TEMP_STORAGE_ERROR with the description.
[[noreturn]] void ThrowStorageError(const std::string& description);

/// The frame file `name` in `folder`, or an empty path when the pair cannot
/// name a file the storage may touch: a missing folder, a relative or root
/// folder, or a name that is not one plain component. Session files name the
/// frames, so a hostile name must never reach beyond the folder.
ioPath FrameFilePath(const ioPath& folder, const ioPath& name);

/// Removes the frame file if FrameFilePath accepts the pair and it is a
/// regular file; false when nothing was removed.
bool RemoveFrameFile(const ioPath& folder, const ioPath& name);

/// Puts what was written to the file or folder on disk; a path that cannot be
/// opened is skipped, a failed flush logged.
void FlushFile(const ioPath& path);

} // namespace Orvane::PhotoCore::Details
