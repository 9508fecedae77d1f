#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

/// What the core reports about the image to the usage statistics and to
/// error reports.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreTracker
{
public:
    IPhotoCoreTracker() = default;
    IPhotoCoreTracker(const IPhotoCoreTracker&) = default;
    IPhotoCoreTracker& operator=(const IPhotoCoreTracker&) = default;
    virtual ~IPhotoCoreTracker();

    /// Fills in the parameters of the "file saved" event.
    virtual void GetSaveParameters(std::map<std::string, std::string>& parameters) = 0;
    /// The image's context for a failure report; never throws.
    virtual std::map<std::string, std::string> GetErrorParameters() const = 0;
    /// Sends the event to the core's statistics handlers.
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

} // namespace Orvane::PhotoCore
