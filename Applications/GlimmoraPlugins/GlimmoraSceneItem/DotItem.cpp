#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/DotItem.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Details/DotItemImpl.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QToolButton>

namespace Orvane::Glimmora::GlimmoraSceneItem {

DotItem::DotItem(const QPoint& position, bool positive) : QGraphicsItemGroup(nullptr), Unrenderable(this)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);

    auto* proxy = new detail::DotItemImpl();
    auto* button = new QToolButton();
    button->setObjectName(QStringLiteral("DotItemWidget"));
    Util::ApplyWidgetStyle(button, positive ? QStringLiteral("positive") : QStringLiteral("negative"), "dotType");
    proxy->setWidget(button);

    addToGroup(proxy);
    const QSizeF size = proxy->size();
    proxy->setPos(-size.width() / 2, -size.height() / 2);

    setPos(position);
    setTransformOriginPoint(0, 0);
}

DotItem::~DotItem() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
