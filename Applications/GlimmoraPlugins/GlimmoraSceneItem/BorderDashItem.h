#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QGraphicsItem>
#include <QRegion>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A dashed black line along the edge of the canvas, shown only inside the
/// region its owner gives, so that panels lying over the canvas can leave
/// parts of the edge bare. The owner repaints after changing the region.
class GLIMMORASCENEITEM_EXPORT BorderDashItem : public QGraphicsItem
{
public:
    BorderDashItem();
    ~BorderDashItem() override;

    void AddRegion(const QRegion& region);
    void ResetRegion(const QRegion& region);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRegion m_region;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
