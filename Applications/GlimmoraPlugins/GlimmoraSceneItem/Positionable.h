#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IPositionable.h"
#include "GlimmoraSceneItemExport.h"

#include <QPointF>

class QGraphicsItem;
class QGraphicsItemGroup;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Places a handle or button at a point computed from its group's bounding
/// rectangle (W x H) and its own (w x h); the initializer weighs each term.
/// A handle centred on the group's bottom-right corner:
/// @code
/// Positionable::Initializer corner{{1, 0}, {0, 1}, {-0.5, 0}, {0, -0.5}, {0.5, 0.5}, {0, 0}};
/// @endcode
class GLIMMORASCENEITEM_EXPORT Positionable : public virtual IPositionable
{
public:
    struct Initializer
    {
        QPointF groupToX; // x += groupToX.x * W + groupToX.y * H
        QPointF groupToY; // y += groupToY.x * W + groupToY.y * H
        QPointF selfToX; // x += selfToX.x * w + selfToX.y * h
        QPointF selfToY; // y += selfToY.x * w + selfToY.y * h
        QPointF origin; // transform origin as fractions of (w, h)
        QPointF offset; // added as is
    };

    Initializer GetInitializer() const;
    void SetPosition() const override;

protected:
    Positionable(const QGraphicsItemGroup& group, QGraphicsItem& item, const Initializer& initializer);
    void SetOrigin() const;

private:
    const QGraphicsItemGroup& group;
    QGraphicsItem& item;
    Initializer initializer;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
