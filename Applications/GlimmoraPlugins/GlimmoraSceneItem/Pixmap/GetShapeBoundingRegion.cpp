#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/GetShapeBoundingRegion.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IGraphicsItem.h"

#include <QGraphicsItem>
#include <QRegion>

namespace Orvane::Glimmora::GlimmoraSceneItem {

QRectF GetShapeBoundingRegion(const IGraphicsItem* item)
{
    const QGraphicsItem* graphics = item->GetGraphics();
    return QRectF(graphics->boundingRegion(graphics->sceneTransform()).boundingRect());
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
