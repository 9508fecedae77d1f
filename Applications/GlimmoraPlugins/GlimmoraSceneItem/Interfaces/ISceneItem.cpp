#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ISceneItem.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

ISceneItem::ISceneItem() = default;
ISceneItem::ISceneItem(const ISceneItem&) = default;
ISceneItem& ISceneItem::operator=(const ISceneItem&) = default;
ISceneItem::~ISceneItem() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
