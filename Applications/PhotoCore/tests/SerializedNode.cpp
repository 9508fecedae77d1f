#include "Applications/PhotoCore/tests/SerializedNode.h"

#include "XylProperty/Property.h"

namespace Orvane::Testing {

std::vector<std::string> ChildNames(const Core::Property& node)
{
    std::vector<std::string> names;
    for (const Core::Property& child : node)
        names.push_back(child.Name());
    return names;
}

} // namespace Orvane::Testing
