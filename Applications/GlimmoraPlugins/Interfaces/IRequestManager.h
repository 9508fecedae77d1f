#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/RequestResponse.h"
#include "GlimmoraPluginsIntExport.h"

namespace Orvane::Glimmora {

/// Asks the tools whether the active tool may change.
class GLIMMORAPLUGINSINT_EXPORT IRequestManager
{
public:
    IRequestManager();
    IRequestManager(const IRequestManager& other);
    IRequestManager& operator=(const IRequestManager& other);

    /// Publishes the request to every receiver of the tool-change request and
    /// returns `accepted` afterwards.
    virtual bool Request(RequestResponse& response) = 0;
    virtual ~IRequestManager();
};

} // namespace Orvane::Glimmora
