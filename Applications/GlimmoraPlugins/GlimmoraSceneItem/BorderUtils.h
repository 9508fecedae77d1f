#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QColor>

class QGraphicsView;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The dashed two-tone border about a selected shape group: light grey dashes
/// with a black edge, 1.5 device pixels wide at any zoom.
class GLIMMORASCENEITEM_EXPORT BorderUtils
{
public:
    static const QColor Color;
    static const QColor OutlineColor;
    static const double Thickness;

    /// Paints inside the exposed rectangle; sides that lie wholly outside the
    /// view's viewport are drawn at the item's own edge, so scrolling does not
    /// leave a border along the window edge.
    static void PaintBorder(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                            QGraphicsView* view);
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
