#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GreyRegionItem.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/MapPointFix.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UIDefaultValue.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QRegion>

namespace Orvane::Glimmora::GlimmoraSceneItem {

GreyRegionItem::GreyRegionItem(QGraphicsItem* parent) : QGraphicsRectItem(parent), Unrenderable(this)
{
    setZValue(UIDefaultValue::ZValue::Default);
}

GreyRegionItem::~GreyRegionItem() = default;

void GreyRegionItem::Update(Regions&& regions)
{
    m_regions = std::move(regions);
    if (scene())
        setRect(scene()->sceneRect());
}

void GreyRegionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene() || m_regions.empty())
        return;

    // The regions are built in device pixels: a QRegion is integral, and
    // building it in scene units would snap the veil's edges to whole image
    // pixels at every zoom.
    const QTransform transform = painter->transform();
    const QTransform scale = QTransform::fromScale(transform.m11(), transform.m22());
    const QRectF sceneRect = scene()->sceneRect();
    const QPointF centre = sceneRect.center();
    const QRect canvas = scale.mapRect(sceneRect).toRect();

    QRegion veil = m_regions.front().second ? QRegion() : QRegion(canvas);
    for (const auto& [polygon, add] : m_regions) {
        QPolygon mapped;
        mapped.reserve(polygon.size());
        for (const QPoint& point : polygon)
            mapped.append(FixMapPointHack(centre, scale, point).toPoint());
        const QRegion part(mapped, Qt::OddEvenFill);
        veil = add ? veil.united(part) : veil.subtracted(part);
    }

    painter->save();
    painter->setTransform(QTransform::fromTranslate(transform.dx(), transform.dy()));
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRegion(veil, Qt::ReplaceClip);
    painter->setClipping(true);
    const QColor grey(0, 0, 0, 128);
    painter->setBrush(QBrush(grey, Qt::SolidPattern));
    QPen pen(QBrush(grey), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawRect(canvas);
    painter->restore();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
