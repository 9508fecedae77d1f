#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "XylProperty/Property.h"

#include <string>
#include <vector>

namespace Orvane::PhotoUtil {
class ISerializableBase;
}

namespace Orvane::Testing {

/// The keys an object writes straight into a node, optionally with the
/// writer's write-all flag.
Core::Property WriteNode(const PhotoUtil::ISerializableBase& object, bool writeAll = false);
/// Reads an object from such a node.
void ReadNode(PhotoUtil::ISerializableBase& object, const Core::Property& node);

/// A tree holding the shape as an object under "Shape", as sessions keep one:
/// ["Shape"]["name"] is its class id, ["Shape"]["data"] its keys.
Core::Property StoreShape(const PhotoCore::ShapeInfo& shape);
/// The shape stored under "Shape", created by its class id.
PhotoCore::ShapeInfo LoadShape(const Core::Property& tree);

/// A shape of the kind, in its default state, held by a handle.
template <class Info>
PhotoCore::ShapeInfo MakeShape(PhotoCore::IToolsId::Value tool = PhotoCore::IToolsId::NONE)
{
    return PhotoCore::ShapeInfo(Info(tool));
}

} // namespace Orvane::Testing
