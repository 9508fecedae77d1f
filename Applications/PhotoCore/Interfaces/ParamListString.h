#pragma once

#include <map>
#include <string>

namespace Orvane::PhotoCore {

/// The parameters of a usage-statistics event, key to value. Signals that
/// carry events through the objects connector spell the type by this name,
/// so that their signatures match those of the receivers.
using ParamListString = std::map<std::string, std::string>;

} // namespace Orvane::PhotoCore
