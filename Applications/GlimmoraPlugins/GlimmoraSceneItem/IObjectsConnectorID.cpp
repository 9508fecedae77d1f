#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/IObjectsConnectorID.h"

namespace Orvane::Glimmora::GlimmoraShapes {

#define SCENE_ITEM_BUS_ID(name) const QString IObjectsConnectorID::name = QStringLiteral(#name)
SCENE_ITEM_BUS_ID(SHAPE_CHANGE_CURRENT_ITEM);
SCENE_ITEM_BUS_ID(SHAPE_ITEM_CHANGE_Z_ORDER);
SCENE_ITEM_BUS_ID(SHAPE_ITEM_SELECTED);
SCENE_ITEM_BUS_ID(SHAPE_ITEM_STATE_CHANGED);
SCENE_ITEM_BUS_ID(SHAPE_ITEM_STATE_PREVIEW);
SCENE_ITEM_BUS_ID(SHAPE_ITEM_STATE_PREVIEW_START);
SCENE_ITEM_BUS_ID(SHAPE_REQUEST_SETTINGS);
#undef SCENE_ITEM_BUS_ID

} // namespace Orvane::Glimmora::GlimmoraShapes
