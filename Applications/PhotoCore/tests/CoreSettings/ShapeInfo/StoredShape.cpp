#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"

#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"

#include <algorithm>

namespace Orvane::PhotoCore::Testing {

Core::Property WriteNode(const PhotoUtil::ISerializableBase& object, bool writeAll)
{
    Core::Property node("node");
    const boost::intrusive_ptr<PhotoUtil::ISerializer> writer = PhotoUtil::SerializerProperty::Create(node);
    writer->Settings().writeDefaultValues = writeAll;
    object.Serialize(writer);
    return node;
}

void ReadNode(PhotoUtil::ISerializableBase& object, const Core::Property& node)
{
    Core::Property copy(node);
    object.Deserialize(PhotoUtil::SerializerProperty::Create(copy));
}

Core::Property Without(const Core::Property& node, const std::vector<std::string>& keys)
{
    Core::Property copy(node.Name());
    for (const Core::Property& child : node)
        if (std::find(keys.begin(), keys.end(), child.Name()) == keys.end())
            copy.Add(Core::Property(child));
    return copy;
}

Core::Property StoreShape(const ShapeInfo& shape)
{
    Core::Property tree("tree");
    PhotoUtil::SerializerProperty::Create(tree)->Set("Shape", shape);
    return tree;
}

ShapeInfo LoadShape(const Core::Property& tree)
{
    Core::Property copy(tree);
    ShapeInfo shape;
    PhotoUtil::SerializerProperty::Create(copy)->Get("Shape", shape);
    return shape;
}

} // namespace Orvane::PhotoCore::Testing
