#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneGraphicsItemT.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

template class SceneGraphicsItemT<GraphicsProxyWidget>;
template class SceneGraphicsItemT<QGraphicsPixmapItem>;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
