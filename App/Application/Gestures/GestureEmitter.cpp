#include "App/Application/Gestures/GestureEmitter.h"

namespace Orvane::App {

Gesture::Emitter::Emitter(QObject* parent) : QObject(parent)
{
}

Gesture::Emitter::~Emitter() = default;

void Gesture::Emitter::setZoomEnabled(bool enabled)
{
    m_zoom = enabled;
}

void Gesture::Emitter::setRotateEnabled(bool enabled)
{
    m_rotate = enabled;
}

void Gesture::Emitter::setTapEnabled(bool enabled)
{
    m_tap = enabled;
}

void Gesture::Emitter::setPressAndTapEnabled(bool enabled)
{
    m_pressAndTap = enabled;
}

void Gesture::Emitter::setHorizontalPanEnabled(bool enabled)
{
    m_horizontalPan = enabled;
}

void Gesture::Emitter::setVerticalPanEnabled(bool enabled)
{
    m_verticalPan = enabled;
}

void Gesture::Emitter::setPanGutterEnabled(bool enabled)
{
    m_panGutter = enabled;
}

void Gesture::Emitter::setPanInertiaEnabled(bool enabled)
{
    m_panInertia = enabled;
}

void Gesture::Emitter::OnGesture(const PressAndTap& gesture)
{
    emit pressAndTap(gesture);
}

void Gesture::Emitter::OnGesture(const Tap& gesture)
{
    emit tap(gesture);
}

void Gesture::Emitter::OnGesture(const Rotate& gesture)
{
    emit rotate(gesture);
}

void Gesture::Emitter::OnGesture(const Zoom& gesture)
{
    emit zoom(gesture);
}

void Gesture::Emitter::OnGesture(const Pan& gesture)
{
    emit pan(gesture);
}

int Gesture::Emitter::WantGesture(const PressAndTap&)
{
    return allOrNone(m_pressAndTap);
}

int Gesture::Emitter::WantGesture(const Tap&)
{
    return allOrNone(m_tap);
}

int Gesture::Emitter::WantGesture(const Rotate&)
{
    return allOrNone(m_rotate);
}

int Gesture::Emitter::WantGesture(const Zoom&)
{
    return allOrNone(m_zoom);
}

int Gesture::Emitter::WantGesture(const Pan&)
{
    int mask = 0;
    if (m_horizontalPan)
        mask += PanSingleFingerHorizontally;
    if (m_verticalPan)
        mask += PanSingleFingerVertically;
    if (m_panInertia)
        mask += PanWithInertia;
    if (m_panGutter)
        mask += PanWithGutter;
    return mask;
}

int Gesture::Emitter::allOrNone(bool enabled)
{
    return enabled ? All : None;
}

} // namespace Orvane::App
