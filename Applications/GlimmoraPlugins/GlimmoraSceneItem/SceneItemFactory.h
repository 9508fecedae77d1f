#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "GlimmoraSceneItemExport.h"

#include <functional>

namespace Orvane::PhotoCore {
class ShapeInfo;
}

namespace Orvane::Glimmora {

namespace GlimmoraSceneItem {
class ISceneItem;
}

/// Builds the scene item of a shape from the creators that tool plug-ins
/// register while they load:
/// @code
/// static const SceneItemFactory::ShapeRegistrator textItems(
///     PhotoCore::ShapeType::Text, [](const PhotoCore::ShapeInfo& info, GlimmoraSceneItem::ISceneItem* parent) {
///         return new TextItem(info, parent);
///     });
/// @endcode
class GLIMMORASCENEITEM_EXPORT SceneItemFactory
{
public:
    using Creator =
        std::function<GlimmoraSceneItem::ISceneItem*(const PhotoCore::ShapeInfo&, GlimmoraSceneItem::ISceneItem*)>;

    /// Registers for the life of the process; the first creator of a type wins.
    class GLIMMORASCENEITEM_EXPORT ShapeRegistrator
    {
    public:
        ShapeRegistrator(PhotoCore::ShapeType type, const Creator& creator);
    };

    /// The first registered creator's item for the shape's type, or null (with
    /// a warning) when no creator knows the type. A registered empty creator
    /// throws std::bad_function_call.
    static GlimmoraSceneItem::ISceneItem* CreateShape(const PhotoCore::ShapeInfo& info,
                                                      GlimmoraSceneItem::ISceneItem* parent);
};

} // namespace Orvane::Glimmora
