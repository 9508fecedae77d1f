#pragma once

#include <map>
#include <string>

namespace Orvane::PhotoCore {

/// The usage event of the last completed apply, kept by the core for the
/// caller that sends it itself. Both parts are empty until the first apply,
/// and when there is nothing to send.
struct AppliedStatistic
{
    std::string name;
    std::map<std::string, std::string> parameters;

    bool IsEmpty() const { return name.empty() && parameters.empty(); }
    bool operator==(const AppliedStatistic& other) const
    {
        return name == other.name && parameters == other.parameters;
    }
    bool operator!=(const AppliedStatistic& other) const { return !(*this == other); }
};

} // namespace Orvane::PhotoCore
