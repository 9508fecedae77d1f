#pragma once

#include <cstdint>

namespace Orvane::Glimmora {

/// Where a downloadable resource stands. The values are stored as 32-bit
/// integers and compared by the status handlers, so they never change.
enum class DownloadStatus : int32_t
{
    NotReady = 0, ///< Missing, not yet checked, or vanished since it was ready.
    Downloading = 1, ///< The transfer or the unpack after it is under way.
    Ready = 2, ///< Present and accepted.
    Failed = 3, ///< The transfer or the unpack failed.
};

/// One status report of a resource. `progress` (0 to 100) means something
/// only while the status is Downloading.
struct DownloadInfo
{
    DownloadStatus status = DownloadStatus::NotReady;
    int32_t progress = 0;

    bool operator==(const DownloadInfo& other) const { return status == other.status && progress == other.progress; }
    bool operator!=(const DownloadInfo& other) const { return !(*this == other); }
};

} // namespace Orvane::Glimmora
