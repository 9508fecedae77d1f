#pragma once

#include <string>
#include <vector>

namespace Orvane::Core {
class Property;
}

namespace Orvane::PhotoCore::Testing {

/// The names of a node's children in the order they were written.
std::vector<std::string> ChildNames(const Core::Property& node);

/// A copy of the node without its child of that name, as stored data that
/// lack the key.
Core::Property WithoutChild(const Core::Property& node, const std::string& key);

} // namespace Orvane::PhotoCore::Testing
