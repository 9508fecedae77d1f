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
    /// A request in progress: its requester (not owned) and the number of its
    /// registration, which tells its jobs from those of an earlier request of
    /// the same requester, withdrawn and made again.
    struct Registration
    {
        PhotoUtil::IPreviewRequester* requester = nullptr;
        uint64_t serial = 0;
    };

    /// Whether a job or result of that registration still has its request.
    bool IsCurrent(uint64_t requesterId, uint64_t serial) const
    {
        auto found = requesters.find(requesterId);
        return found != requesters.end() && found->second.serial == serial;
    }

    /// Requests in progress, by requester id.
    std::map<uint64_t, Registration> requesters;
    std::mutex requesterLock;
    /// Cache frames made by the workers and not yet written to the store.
    std::vector<PhotoUtil::IPreviewSimpleSource::PreviewEntry> pending;
    std::mutex pendingLock;
};

} // namespace Orvane::Glimmora::Details
