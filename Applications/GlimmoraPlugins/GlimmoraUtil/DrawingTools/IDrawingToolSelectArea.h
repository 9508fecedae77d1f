#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/AreaPlace.h"
#include "GlimmoraUtilExport.h"

class QPoint;

namespace Orvane::Glimmora {

/// The second face of the tools that select an area point by point (lasso,
/// polygon, rectangle selection): the first point, each further one and the
/// closing one of a selection pass through it.
class GLIMMORAUTIL_EXPORT IDrawingToolSelectArea
{
public:
    IDrawingToolSelectArea();
    IDrawingToolSelectArea(const IDrawingToolSelectArea& other);
    IDrawingToolSelectArea& operator=(const IDrawingToolSelectArea& other);
    virtual ~IDrawingToolSelectArea();

    virtual void HandlePointFirst(const QPoint& point) = 0;
    virtual void HandlePoint(const QPoint& point) = 0;
    virtual void HandlePointLast(const QPoint& point) = 0;
    /// The place of the area the tool works on; Outside for free-hand tools.
    virtual AreaPlace GetAreaPlace() const = 0;
};

} // namespace Orvane::Glimmora
