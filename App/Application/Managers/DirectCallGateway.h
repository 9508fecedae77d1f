#pragma once

#include "App/Application/Managers/IGateway.h"
#include "ApplicationExport.h"

namespace Orvane::ExternalStimulus {

/// Runs every proposed action at once, on the calling thread; keeps nothing
/// and blocks nothing.
class APPLICATION_EXPORT DirectCallGateway : public IGateway
{
public:
    ~DirectCallGateway() override;
    void ProposeAction(const Action& action) override;
    /// Does nothing: nothing is kept.
    void CancelActions(const std::string& name) override;
    /// Always false.
    bool IsBlockedActions(const std::string& name) const override;
};

} // namespace Orvane::ExternalStimulus
