#pragma once

#include <string>
#include <vector>

namespace Orvane::Core {
class Property;
}

namespace Orvane::PhotoUtil {
class ISerializableBase;
}

namespace Orvane::Testing {

/// The names of a node's children in the order they were written.
std::vector<std::string> ChildNames(const Core::Property& node);

/// A copy of the node without the children of those names, as stored data
/// that lack the keys.
Core::Property Without(const Core::Property& node, const std::vector<std::string>& keys);

/// Reads the object from a node made on the spot (a Without, or an empty
/// node), which a serializer needs held.
void ReadFrom(PhotoUtil::ISerializableBase& object, Core::Property node);

} // namespace Orvane::Testing
