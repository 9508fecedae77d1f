#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

#include <vector>

namespace Orvane::PhotoUtil {

/// What the owner of a preview request manager holds of it: the manager
/// serves its requesters through the objects connector, so its owner only
/// empties its caches and destroys it. GUI thread only.
class GLIMMORAUTIL_EXPORT ICache
{
public:
    virtual ~ICache();

    /// Forgets the previews held in memory.
    virtual void Reset() = 0;
    /// Forgets the previews of those paths whose files exist, in memory and
    /// in the persistent store; called before the files are changed.
    virtual void CleanupCache(const std::vector<ioPath>& paths) = 0;
};

} // namespace Orvane::PhotoUtil
