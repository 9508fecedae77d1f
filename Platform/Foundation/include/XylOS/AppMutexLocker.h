#pragma once

#include "XylFoundationExport.h"

#include <string>

namespace Orvane::Util {

/// A named lock seen by every process of the user: an exclusive flock(2) on
/// the file "<name>.lock" in $XDG_RUNTIME_DIR (or, without one, a private
/// per-user folder under the user's cache folder). The system releases it when
/// the holding process ends, also by a crash.
/// @code
/// Util::AppMutexLocker lock("{6F1C...}");
/// if (!lock.TryLockAppMutex())
///     return; // another process holds it
/// @endcode
/// Names are used as file names: any character outside [A-Za-z0-9{}._-] is
/// replaced, so no name reaches outside the lock folder.
class XYLFOUNDATION_EXPORT AppMutexLocker
{
public:
    /// Prepares the lock; takes nothing yet.
    explicit AppMutexLocker(const std::string& name);
    /// Releases the lock if this object holds it.
    virtual ~AppMutexLocker();

    AppMutexLocker(const AppMutexLocker&) = delete;
    AppMutexLocker& operator=(const AppMutexLocker&) = delete;

    /// Takes the lock without waiting. True when this object now holds it
    /// (also when it held it already); false when another holder has it or the
    /// lock file cannot be opened.
    bool TryLockAppMutex();
    /// Releases the lock; nothing happens when it is not held.
    void UnlockAppMutex();

    /// The lock file behind a name.
    static std::string LockFilePath(const std::string& name);

private:
    std::string m_path;
    int m_fd = -1;
};

} // namespace Orvane::Util
