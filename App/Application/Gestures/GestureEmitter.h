#pragma once

#include "App/Application/Gestures/GestureConsumer.h"
#include "ApplicationExport.h"

#include <QObject>

namespace Orvane::App {

/// A consumer that turns gestures into Qt signals. Each gesture option has a
/// switch (all off at first); a change applies from the next interaction.
/// @code
/// auto* emitter = new App::Gesture::Emitter(canvas);   // a child of the widget
/// emitter->setZoomEnabled(true);
/// QObject::connect(emitter, &App::Gesture::Emitter::zoom, canvas, &Canvas::OnZoom);
/// @endcode
class APPLICATION_EXPORT Gesture::Emitter : public QObject, public Gesture::Consumer
{
    Q_OBJECT

public:
    explicit Emitter(QObject* parent = nullptr);
    ~Emitter() override;

    void setZoomEnabled(bool enabled);
    void setRotateEnabled(bool enabled);
    void setTapEnabled(bool enabled);
    void setPressAndTapEnabled(bool enabled);
    void setHorizontalPanEnabled(bool enabled);
    void setVerticalPanEnabled(bool enabled);
    void setPanGutterEnabled(bool enabled);
    void setPanInertiaEnabled(bool enabled);

signals:
    void pan(const Orvane::App::Gesture::Pan& gesture);
    void zoom(const Orvane::App::Gesture::Zoom& gesture);
    void rotate(const Orvane::App::Gesture::Rotate& gesture);
    void tap(const Orvane::App::Gesture::Tap& gesture);
    void pressAndTap(const Orvane::App::Gesture::PressAndTap& gesture);

private:
    void OnGesture(const PressAndTap& gesture) override;
    void OnGesture(const Tap& gesture) override;
    void OnGesture(const Rotate& gesture) override;
    void OnGesture(const Zoom& gesture) override;
    void OnGesture(const Pan& gesture) override;

    int WantGesture(const PressAndTap& gesture) override;
    int WantGesture(const Tap& gesture) override;
    int WantGesture(const Rotate& gesture) override;
    int WantGesture(const Zoom& gesture) override;
    int WantGesture(const Pan& gesture) override;

    static int allOrNone(bool enabled);

    bool m_zoom = false;
    bool m_rotate = false;
    bool m_tap = false;
    bool m_pressAndTap = false;
    bool m_horizontalPan = false;
    bool m_verticalPan = false;
    bool m_panGutter = false;
    bool m_panInertia = false;
};

} // namespace Orvane::App
