#pragma once

#include "ApplicationExport.h"
#include "ExternalStimulus/Action.h"

#include <string>

namespace Orvane::ExternalStimulus {

/// Where parts of the system propose named actions to be run.
class APPLICATION_EXPORT IGateway
{
public:
    virtual ~IGateway();
    virtual void ProposeAction(const Action& action) = 0;
    virtual void CancelActions(const std::string& name) = 0;
    /// Whether actions of that name are blocked.
    virtual bool IsBlockedActions(const std::string& name) const = 0;
};

} // namespace Orvane::ExternalStimulus
