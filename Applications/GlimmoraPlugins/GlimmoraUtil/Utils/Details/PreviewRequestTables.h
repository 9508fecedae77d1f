#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IPreviewRequester.h"

#include "PhotoUtil/SortivoInt/IPreviewSimpleSource.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Orvane::Glimmora::Details {

/// What the GUI side of a preview request manager shares with its workers.
/// A worker takes requesterLock while it holds its queue lock, never the
/// other way round; nothing else is locked while pendingLock is held.
struct PreviewRequestTables
{
    /// Requests in progress, by requester id; the requesters are not owned.
    std::map<uint64_t, PhotoUtil::IPreviewRequester*> requesters;
    std::mutex requesterLock;
    /// Cache frames made by the workers and not yet written to the store.
    std::vector<PhotoUtil::IPreviewSimpleSource::PreviewEntry> pending;
    std::mutex pendingLock;
};

} // namespace Orvane::Glimmora::Details
