#pragma once

#include "GlimmoraUtilExport.h"

#include <QPointF>
#include <QTransform>

/// Points mapped through a zoomed-in view land on the near edge of their
/// scene unit; a point right of or below a reference point belongs to the far
/// edge. These helpers shift such a point by one unit on that axis while it is
/// mapped, so outlines drawn at high zoom close up with the pixels they frame.
namespace Orvane::Glimmora {

/// The shift the point needs: 1 on an axis where it lies beyond `reference`
/// and the view is zoomed in (horizontal scale above 1), else 0.
GLIMMORAUTIL_EXPORT QPointF GetPointPositionFix(const QPointF& reference, const QTransform& view, const QPointF& point);

/// `view.map(point + shift) - shift`, the shift as GetPointPositionFix tells.
GLIMMORAUTIL_EXPORT QPointF FixMapPointHack(const QPointF& reference, const QTransform& view, QPointF point);

} // namespace Orvane::Glimmora
