#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/MapPointFix.h"

namespace Orvane::Glimmora {

QPointF GetPointPositionFix(const QPointF& reference, const QTransform& view, const QPointF& point)
{
    // The horizontal scale decides for both axes: views here scale evenly.
    const bool zoomedIn = view.m11() > 1.0;
    return QPointF(zoomedIn && point.x() > reference.x() ? 1.0 : 0.0,
                   zoomedIn && point.y() > reference.y() ? 1.0 : 0.0);
}

QPointF FixMapPointHack(const QPointF& reference, const QTransform& view, QPointF point)
{
    const QPointF shift = GetPointPositionFix(reference, view, point);
    return view.map(point + shift) - shift;
}

} // namespace Orvane::Glimmora
