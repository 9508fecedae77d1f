#pragma once

#include "ApplicationExport.h"

#include <cstdint>

namespace Orvane::App {

/// One step of a touch gesture, in the coordinates the system delivered it.
/// The five kinds below carry their own values; a window takes part through
/// a Gesture::Router (producer) and a Gesture::Consumer child of a widget
/// (usually a Gesture::Emitter or a Gesture::Scroller).
struct APPLICATION_EXPORT Gesture
{
    /// WantGesture answers: the gesture with all its options, or not at all.
    static constexpr int All = 1;
    static constexpr int None = 0;

    /// Pan option bits of a pan WantGesture answer (any non-zero value wants
    /// panning itself).
    static constexpr int PanSingleFingerVertically = 0x2;
    static constexpr int PanSingleFingerHorizontally = 0x4;
    static constexpr int PanWithInertia = 0x8;
    static constexpr int PanWithGutter = 0x10;

    struct Pan;
    struct Zoom;
    struct Rotate;
    struct Tap;
    struct PressAndTap;

    class Consumer;
    class Producer;
    class Router;
    class Emitter;
    class Scroller;

    /// Touch position in client coordinates of the window that got the message.
    int32_t x = 0;
    int32_t y = 0;
    /// Touch position in screen coordinates.
    int32_t screenX = 0;
    int32_t screenY = 0;
    /// First and last message of the gesture.
    bool begin = false;
    bool end = false;
};

struct APPLICATION_EXPORT Gesture::Pan : Gesture
{
    /// Client position at the pan's begin message.
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t inertiaX = 0;
    int32_t inertiaY = 0;
    /// The message belongs to the inertia phase.
    bool inertia = false;
    /// Distance between the two touch points.
    int32_t distance = 0;
};

struct APPLICATION_EXPORT Gesture::Zoom : Gesture
{
    double startDistance = 0;
    double distance = 0;
};

struct APPLICATION_EXPORT Gesture::Rotate : Gesture
{
    /// Radians.
    double startAngle = 0;
    double angle = 0;
};

/// A two-finger tap.
struct APPLICATION_EXPORT Gesture::Tap : Gesture
{
    int32_t distance = 0;
};

struct APPLICATION_EXPORT Gesture::PressAndTap : Gesture
{
    /// Client position of the second finger.
    int32_t tapX = 0;
    int32_t tapY = 0;
};

} // namespace Orvane::App
