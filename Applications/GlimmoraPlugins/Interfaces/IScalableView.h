#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QRect>
#include <QRectF>

class QWheelEvent;

namespace Orvane::Glimmora {

class ScalableViewEmitter;

/// The zoomable canvas view.
class GLIMMORAPLUGINSINT_EXPORT IScalableView
{
public:
    /// Directions of zooming, as flags.
    enum ScalePolicy
    {
        NoScale = 0,
        /// The upper limit: zooming in.
        ScaleUp = 1,
        /// The lower limit: zooming out.
        ScaleDown = 2,
    };

    /// True: fit the whole image and enter fit mode; false: only leave it.
    virtual void ScaleToFit(bool fit) = 0;
    virtual void ScaleToPercent(double percent) = 0;
    virtual double GetCurrentScalePercent() const = 0;
    /// The directions in which zooming is still possible; none without a scene.
    virtual ScalePolicy CanScale() const = 0;
    /// Sets the upper or lower limit in percent; false for 0 and for limits
    /// that would cross.
    virtual bool SetRestrictionForScale(ScalePolicy limit, double percent) = 0;
    /// -1 for anything but the upper or lower limit.
    virtual double GetRestrictionForScale(ScalePolicy limit) const = 0;
    /// The zoom step of the wheel and the zoom buttons.
    virtual void SetScaleStep(double step) = 0;
    virtual double GetScaleStep() const = 0;
    /// Hand dragging of the image.
    virtual void SetDragMode(bool drag) = 0;
    virtual void EnableDragTip(bool enable) = 0;
    virtual ScalableViewEmitter* GetEmitter() const = 0;
    virtual QRectF GetSceneRect() const = 0;
    virtual QRect GetViewRect() const = 0;
    virtual ~IScalableView() = default;
    /// The editor window forwards its wheel events here.
    virtual void HandleWheelEvent(QWheelEvent* event) = 0;
};

} // namespace Orvane::Glimmora
