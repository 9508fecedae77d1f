#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Positionable.h"

#include <QGraphicsItemGroup>

namespace Orvane::Glimmora::GlimmoraSceneItem {

Positionable::Positionable(const QGraphicsItemGroup& groupItem, QGraphicsItem& placed, const Initializer& init)
    : group(groupItem), item(placed), initializer(init)
{
}

Positionable::Initializer Positionable::GetInitializer() const
{
    return initializer;
}

void Positionable::SetOrigin() const
{
    const QRectF own = item.boundingRect();
    item.setTransformOriginPoint(own.width() * initializer.origin.x(), own.height() * initializer.origin.y());
}

void Positionable::SetPosition() const
{
    const QRectF frame = group.boundingRect();
    const QRectF own = item.boundingRect();
    const Initializer& in = initializer;
    item.setPos(frame.left() + in.groupToX.x() * frame.width() + in.groupToX.y() * frame.height()
                    + in.selfToX.x() * own.width() + in.selfToX.y() * own.height() + in.offset.x(),
                frame.top() + in.groupToY.x() * frame.width() + in.groupToY.y() * frame.height()
                    + in.selfToY.x() * own.width() + in.selfToY.y() * own.height() + in.offset.y());
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
