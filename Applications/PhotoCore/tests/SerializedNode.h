#pragma once

#include <string>
#include <vector>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Testing {

/// The names of a node's children in the order they were written.
std::vector<std::string> ChildNames(const Core::Property& node);

} // namespace Orvane::Testing
