#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadInfo.h"
#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// Everything that shows the status of a resource it watches.
class GLIMMORAUTIL_EXPORT IDownloadStatusHandler
{
public:
    virtual ~IDownloadStatusHandler();
    /// Each new status, on the GUI thread.
    virtual void HandleStatus(const DownloadInfo& info) = 0;
};

} // namespace Orvane::Glimmora
