#pragma once

#include "App/Application/Gestures/Gesture.h"
#include "ApplicationExport.h"

#include <cstdint>
#include <vector>

namespace Orvane::App {

/// Turns the system's gesture messages into Gesture records: at the start of
/// a touch interaction (the notification) it asks the consumer found by Route
/// which gestures it wants and configures the system accordingly; for each
/// step it decodes the message and hands the record to that consumer.
///
/// The messages reach OnGestureNotify and OnGesture as (window, wParam,
/// lParam). This platform has no native gesture messages; its lParam points
/// to the platform-neutral NotifyMessage or StepMessage below, so the whole
/// decoding runs from such records.
class APPLICATION_EXPORT Gesture::Producer
{
public:
    /// Gesture identifiers of a step.
    enum Id : uint32_t
    {
        IdBegin = 1,
        IdEnd = 2,
        IdZoom = 3,
        IdPan = 4,
        IdRotate = 5,
        IdTwoFingerTap = 6,
        IdPressAndTap = 7,
    };
    /// Flags of a step.
    static constexpr uint32_t FlagBegin = 0x1;
    static constexpr uint32_t FlagInertia = 0x2;
    static constexpr uint32_t FlagEnd = 0x4;

    /// One entry of the gesture configuration: the gesture id and the option
    /// bits to generate (want) and to suppress (block).
    struct ConfigEntry
    {
        uint32_t id = 0;
        uint32_t want = 0;
        uint32_t block = 0;
        friend bool operator==(const ConfigEntry& a, const ConfigEntry& b)
        {
            return a.id == b.id && a.want == b.want && a.block == b.block;
        }
    };

    /// A touch interaction starts at this point.
    struct NotifyMessage
    {
        int32_t screenX = 0;
        int32_t screenY = 0;
        int32_t clientX = 0;
        int32_t clientY = 0;
    };

    /// One step of a gesture: its id, flags and 64-bit argument.
    struct StepMessage
    {
        uint32_t id = 0;
        uint32_t flags = 0;
        uint64_t arguments = 0;
        int32_t screenX = 0;
        int32_t screenY = 0;
        int32_t clientX = 0;
        int32_t clientY = 0;
    };

    Producer();
    virtual ~Producer();

    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;

    /// The consumer of an interaction that starts at the gesture's position;
    /// null (the default) turns every gesture off for it.
    virtual Consumer* Route(const Gesture& gesture);

protected:
    /// A gesture step; lParam points to a StepMessage. True when a consumer
    /// took it.
    bool OnGesture(void* window, void* wParam, void* lParam);
    /// The start of an interaction; lParam points to a NotifyMessage. Always
    /// false, so the default processing of the notification goes on.
    bool OnGestureNotify(void* window, void* wParam, void* lParam);

    /// Tells the system which gestures to generate for the window. Nothing to
    /// tell on this platform.
    virtual void SetGestureConfig(void* window, const std::vector<ConfigEntry>& entries);
    /// Releases the information of a handled step. Nothing to release here.
    virtual void CloseGestureInfoHandle(void* handle);

private:
    void Init();
    void Fini();

    struct Impl;
    Impl* m_impl = nullptr;
};

} // namespace Orvane::App
