#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"
#include "GlimmoraSceneItemExport.h"

#include <QGraphicsRectItem>
#include <QPolygon>

#include <utility>
#include <vector>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A grey veil over the canvas built from polygons in scene coordinates,
/// each added to or cut out of it in order: cutting out the first polygon
/// veils everything but the selection. The owner repaints after Update.
class GLIMMORASCENEITEM_EXPORT GreyRegionItem : public QGraphicsRectItem, public Unrenderable
{
public:
    using Regions = std::vector<std::pair<QPolygon, bool>>;

    explicit GreyRegionItem(QGraphicsItem* parent = nullptr);
    ~GreyRegionItem() override;

    void Update(Regions&& regions);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    Regions m_regions;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
