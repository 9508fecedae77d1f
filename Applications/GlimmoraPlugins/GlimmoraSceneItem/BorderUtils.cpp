#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/BorderUtils.h"

#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace Orvane::Glimmora::GlimmoraSceneItem {

const QColor BorderUtils::Color(210, 210, 210, 255);
const QColor BorderUtils::OutlineColor(0, 0, 0, 255);
const double BorderUtils::Thickness = 1.5;

namespace {

QPen BorderPen(const QColor& color, double width, double dash)
{
    QPen pen(QBrush(color), width, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({dash, dash});
    return pen;
}

} // namespace

void BorderUtils::PaintBorder(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*, QGraphicsView* view)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    const double a = lod > 0 ? Thickness / lod : 0.0;
    QRectF r = option->exposedRect;

    if (view) {
        const QRectF itemRect = option->rect;
        const QRectF device = painter->worldTransform().mapRect(itemRect);
        const QRectF viewport = view->viewport()->rect();
        const auto outside = [&viewport](const QPointF& corner) { return !viewport.contains(corner); };
        if (outside(device.topRight()) && outside(device.bottomRight()))
            r.setRight(itemRect.right());
        if (outside(device.topLeft()) && outside(device.bottomLeft()))
            r.setLeft(itemRect.left());
        if (outside(device.topLeft()) && outside(device.topRight()))
            r.setTop(itemRect.top());
        if (outside(device.bottomLeft()) && outside(device.bottomRight()))
            r.setBottom(itemRect.bottom());
    }

    r.adjust(a, a, -a, -a);
    // A rectangle thinner than the pen collapses to its centre line instead
    // of turning inside out.
    if (r.width() < 0) {
        const double w = r.width();
        r.setLeft(r.left() + w / 2);
        r.setRight(r.right() - w / 2);
    }
    if (r.height() < 0) {
        const double h = r.height();
        r.setTop(r.top() + h / 2);
        r.setBottom(r.bottom() - h / 2);
    }

    painter->setBrush(Qt::NoBrush);
    painter->setPen(BorderPen(OutlineColor, 2 * a, 2.5));
    painter->drawRect(r);
    painter->setPen(BorderPen(Color, a, 5));
    painter->drawRect(r);
    painter->restore();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
