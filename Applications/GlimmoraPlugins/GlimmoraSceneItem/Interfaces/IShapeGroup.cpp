#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IShapeGroup.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

IShapeGroup::IShapeGroup() = default;
IShapeGroup::IShapeGroup(const IShapeGroup&) = default;
IShapeGroup& IShapeGroup::operator=(const IShapeGroup&) = default;
IShapeGroup::~IShapeGroup() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
