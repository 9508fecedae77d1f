#pragma once

#include "App/Application/Gestures/Gesture.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

/// Receives gestures: says, when a touch interaction starts, which kinds it
/// wants (Gesture::All or Gesture::None; pan answers a mask of pan options),
/// then receives each step of the wanted ones. By default it wants nothing.
class APPLICATION_EXPORT Gesture::Consumer
{
public:
    virtual ~Consumer();

    virtual void OnGesture(const PressAndTap& gesture);
    virtual void OnGesture(const Tap& gesture);
    virtual void OnGesture(const Rotate& gesture);
    virtual void OnGesture(const Zoom& gesture);
    virtual void OnGesture(const Pan& gesture);

    virtual int WantGesture(const PressAndTap& gesture);
    virtual int WantGesture(const Tap& gesture);
    virtual int WantGesture(const Rotate& gesture);
    virtual int WantGesture(const Zoom& gesture);
    virtual int WantGesture(const Pan& gesture);

protected:
    Consumer();

private:
    friend class Producer;
    // Expires with the consumer, so a producer never calls a destroyed one.
    std::shared_ptr<Consumer*> m_alive;
};

} // namespace Orvane::App
