#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QRectF>

namespace Orvane::Glimmora::GlimmoraSceneItem {

class IGraphicsItem;

/// The scene-space extent of the item at its bounding-region granularity.
GLIMMORASCENEITEM_EXPORT QRectF GetShapeBoundingRegion(const IGraphicsItem* item);

} // namespace Orvane::Glimmora::GlimmoraSceneItem
