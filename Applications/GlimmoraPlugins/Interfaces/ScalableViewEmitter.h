#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QObject>

namespace Orvane::Glimmora {

/// How the canvas view announces zoom and drag changes; panels and drawing
/// tools of any library connect to it.
class GLIMMORAPLUGINSINT_EXPORT ScalableViewEmitter : public QObject
{
    Q_OBJECT

public:
    explicit ScalableViewEmitter(QObject* parent = nullptr);
    ~ScalableViewEmitter() override;

signals:
    /// The new zoom in percent.
    void scaleChanged(double);
    /// Hand dragging is on or off for the moment.
    void activateDragMode(bool);
    /// The last zoom change came from the mouse wheel.
    void scaledByWheel();
    /// The last zoom change came from a touch gesture.
    void scaledByGesture();
    /// Hand dragging became available or unavailable.
    void enableDragMode(bool);
    void viewResized();
};

} // namespace Orvane::Glimmora
