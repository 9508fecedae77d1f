#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IGraphicsGroupItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ResizerRotaterType.h"

class QGraphicsView;
class QPointF;
class QSizeF;

namespace Orvane::Glimmora::GlimmoraSceneItem {

class IMetrics;

/// A group that its resize and rotate handles act on.
class IResizeRotatable : public virtual IGraphicsGroupItem
{
public:
    virtual const IMetrics& GetMetrics() const = 0;
    virtual QPointF GetRotationPoint(ResizerRotaterType type, QPointF relativePosition) const = 0;
    virtual double GetCurrentRotation() const = 0;
    virtual QGraphicsView& GetView() const = 0;
    virtual void Rotate(double degrees) = 0;
    /// A size change, with the new centre in the group's coordinates.
    virtual void Resize(QSizeF change, QPointF centre) = 0;
    /// A change of the handle's distance from the anchor, a scene point.
    virtual void Resize(double change, QPointF anchor) = 0;
    virtual void Apply() = 0;
    virtual QPointF GetDirectionToOriginalSize() const = 0;
    virtual QPointF GetDirectionToOriginalAspect() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
