#pragma once

#include <functional>
#include <string>

namespace Orvane::ExternalStimulus {

/// A named action proposed to the application through a gateway. The gateway
/// decides when (or whether) `perform` runs; an empty `perform` does nothing.
struct Action
{
    std::string name;
    std::function<void()> perform;
};

} // namespace Orvane::ExternalStimulus
