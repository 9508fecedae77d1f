#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneItemFactory.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"

#include <glog/logging.h>

#include <utility>
#include <vector>

namespace Orvane::Glimmora {

namespace {

std::vector<std::pair<PhotoCore::ShapeType, SceneItemFactory::Creator>>& ShapeCreators()
{
    // Made on first use: registrations run from other modules' static
    // initialisation, in no order relative to ours.
    static std::vector<std::pair<PhotoCore::ShapeType, SceneItemFactory::Creator>> creators;
    return creators;
}

} // namespace

SceneItemFactory::ShapeRegistrator::ShapeRegistrator(PhotoCore::ShapeType type, const Creator& creator)
{
    ShapeCreators().emplace_back(type, creator);
}

GlimmoraSceneItem::ISceneItem* SceneItemFactory::CreateShape(const PhotoCore::ShapeInfo& info,
                                                             GlimmoraSceneItem::ISceneItem* parent)
{
    const PhotoCore::ShapeType type = info.GetImpl().GetShapeType();
    for (const auto& [registeredType, creator] : ShapeCreators())
        if (registeredType == type)
            return creator(info, parent);
    LOG(WARNING) << "No scene item is registered for shape type " << static_cast<uint32_t>(type);
    return nullptr;
}

} // namespace Orvane::Glimmora
