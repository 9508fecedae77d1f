#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IAdjustableGeometry.h"
#include "GlimmoraSceneItemExport.h"

#include <QPointF>

class QGraphicsItemGroup;
class QGraphicsView;
class QGraphicsWidget;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Sizes an embedded widget to its group's bounding rectangle at the view's
/// zoom, so the widget's contents keep their pixel size.
class GLIMMORASCENEITEM_EXPORT AdjustableGeometry : public virtual IAdjustableGeometry
{
public:
    void AdjustGeometryToGroup() const override;
    void SetPos(const QPointF& position) override;

protected:
    AdjustableGeometry(const QGraphicsItemGroup& group, QGraphicsWidget& widget, QGraphicsView& view);

private:
    const QGraphicsItemGroup& group;
    QGraphicsWidget& widget;
    QGraphicsView& view;
    QPointF pos;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
