#include "App/Application/Managers/DirectCallGateway.h"

namespace Orvane::ExternalStimulus {

IGateway::~IGateway() = default;

DirectCallGateway::~DirectCallGateway() = default;

void DirectCallGateway::ProposeAction(const Action& action)
{
    if (action.perform)
        action.perform();
}

void DirectCallGateway::CancelActions(const std::string&)
{
}

bool DirectCallGateway::IsBlockedActions(const std::string&) const
{
    return false;
}

} // namespace Orvane::ExternalStimulus
