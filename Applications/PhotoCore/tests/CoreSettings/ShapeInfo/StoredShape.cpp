#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"

#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"

namespace Orvane::Testing {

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

Core::Property StoreShape(const PhotoCore::ShapeInfo& shape)
{
    Core::Property tree("tree");
    PhotoUtil::SerializerProperty::Create(tree)->Set("Shape", shape);
    return tree;
}

PhotoCore::ShapeInfo LoadShape(const Core::Property& tree)
{
    Core::Property copy(tree);
    PhotoCore::ShapeInfo shape;
    PhotoUtil::SerializerProperty::Create(copy)->Get("Shape", shape);
    return shape;
}

} // namespace Orvane::Testing
