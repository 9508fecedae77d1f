#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RectItemWidget.h"

#include <QBitmap>
#include <QPixmap>
#include <QWidget>

namespace Orvane::Glimmora {

RectItemWidget::RectItemWidget(QWidget* widget) : m_widget(widget)
{
}

QRect RectItemWidget::GetRectInParentCoords(const QWidget* parent) const
{
    if (m_widget == nullptr || !m_widget->isVisible())
        return QRect();
    return MapRectToParent(parent);
}

QRegion RectItemWidget::GetVisibleRegionInParentCoords(const QWidget* parent) const
{
    if (m_widget == nullptr || !m_widget->isVisible())
        return QRegion();
    const QRect rect = MapRectToParent(parent);
    const QBitmap mask = m_widget->grab(m_widget->rect()).mask();
    // An opaque widget renders without alpha, and such a pixmap has no mask:
    // all of it is shape.
    if (mask.isNull())
        return QRegion(rect);
    const QPixmap scaled = QPixmap(mask).scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QBitmap bitmap(scaled);
    QRegion region(bitmap);
    region.translate(rect.topLeft());
    return region;
}

QRect RectItemWidget::MapRectToParent(const QWidget* parent) const
{
    QRect rect = m_widget->visibleRegion().boundingRect();
    const QPoint parentOrigin = parent->mapToGlobal(parent->rect().topLeft());
    const QPoint origin = m_widget->mapToGlobal(rect.topLeft());
    rect.moveTopLeft(origin - parentOrigin);
    return rect;
}

} // namespace Orvane::Glimmora
