#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/BorderDashItem.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UIDefaultValue.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

namespace Orvane::Glimmora::GlimmoraSceneItem {

BorderDashItem::BorderDashItem()
{
    setZValue(UIDefaultValue::ZValue::BorderDash);
}

BorderDashItem::~BorderDashItem() = default;

void BorderDashItem::AddRegion(const QRegion& region)
{
    m_region = m_region.united(region);
}

void BorderDashItem::ResetRegion(const QRegion& region)
{
    m_region = region;
}

QRectF BorderDashItem::boundingRect() const
{
    return scene() ? scene()->sceneRect() : QRectF();
}

void BorderDashItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene())
        return;
    painter->save();
    QPen pen(QBrush(Qt::black), 1.5, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({3, 3});
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setClipRegion(m_region, Qt::ReplaceClip);
    painter->drawRect(scene()->sceneRect());
    painter->restore();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
