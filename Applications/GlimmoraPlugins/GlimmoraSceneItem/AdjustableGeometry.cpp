#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/AdjustableGeometry.h"

#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QGraphicsWidget>

namespace Orvane::Glimmora::GlimmoraSceneItem {

AdjustableGeometry::AdjustableGeometry(const QGraphicsItemGroup& groupItem, QGraphicsWidget& shown,
                                       QGraphicsView& shownIn)
    : group(groupItem), widget(shown), view(shownIn)
{
}

void AdjustableGeometry::SetPos(const QPointF& position)
{
    pos = position;
}

void AdjustableGeometry::AdjustGeometryToGroup() const
{
    const double zoom = view.transform().m11();
    const QRectF frame = group.boundingRect();
    widget.setGeometry(pos.x(), pos.y(), frame.width() * zoom, frame.height() * zoom);
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
