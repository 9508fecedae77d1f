#include "Applications/PhotoCore/tests/SerializedNode.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <algorithm>

namespace Orvane::Testing {

std::vector<std::string> ChildNames(const Core::Property& node)
{
    std::vector<std::string> names;
    for (const Core::Property& child : node)
        names.push_back(child.Name());
    return names;
}

Core::Property Without(const Core::Property& node, const std::vector<std::string>& keys)
{
    Core::Property copy(node.Name());
    for (const Core::Property& child : node)
        if (std::find(keys.begin(), keys.end(), child.Name()) == keys.end())
            copy.Add(Core::Property(child));
    return copy;
}

void ReadFrom(PhotoUtil::ISerializableBase& object, Core::Property node)
{
    object.Deserialize(PhotoUtil::SerializerProperty::Create(node));
}

} // namespace Orvane::Testing
