// The names of a property's children, in order: what most property tests
// compare.
#pragma once

#include "XylProperty/Property.h"

#include <string>
#include <vector>

namespace Orvane::Testing {

inline std::vector<std::string> ChildNames(const Core::Property& node)
{
    std::vector<std::string> names;
    for (const Core::Property& child : node)
        names.push_back(child.Name());
    return names;
}

} // namespace Orvane::Testing
