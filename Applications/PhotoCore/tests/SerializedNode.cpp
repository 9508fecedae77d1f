#include "Applications/PhotoCore/tests/SerializedNode.h"

#include "XylProperty/Property.h"

namespace Orvane::PhotoCore::Testing {

std::vector<std::string> ChildNames(const Core::Property& node)
{
    std::vector<std::string> names;
    for (const Core::Property& child : node)
        names.push_back(child.Name());
    return names;
}

Core::Property WithoutChild(const Core::Property& node, const std::string& key)
{
    Core::Property copy(node.Name());
    for (const Core::Property& child : node)
        if (child.Name() != key)
            copy.Add(Core::Property(child));
    return copy;
}

} // namespace Orvane::PhotoCore::Testing
