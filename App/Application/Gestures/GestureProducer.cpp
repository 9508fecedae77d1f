#include "App/Application/Gestures/GestureProducer.h"

#include "App/Application/Gestures/GestureConsumer.h"

#include <array>
#include <memory>

namespace Orvane::App {

namespace {

// Pan option bits of the system's configuration.
constexpr uint32_t kPan = 0x1;
constexpr uint32_t kPanVertically = 0x2;
constexpr uint32_t kPanHorizontally = 0x4;
constexpr uint32_t kPanGutter = 0x8;
constexpr uint32_t kPanInertia = 0x10;
constexpr uint32_t kAllGestures = 0x1;

Gesture::Producer::ConfigEntry AllOrNothing(uint32_t id, int answer)
{
    if (answer == Gesture::All)
        return {id, 1, 0};
    return {id, 0, 1};
}

Gesture::Producer::ConfigEntry PanEntry(int mask)
{
    Gesture::Producer::ConfigEntry entry{Gesture::Producer::IdPan, 0, 0};
    (mask != 0 ? entry.want : entry.block) |= kPan;
    auto option = [&](int maskBit, uint32_t flag) {
        const bool wanted = (mask & Gesture::All) != 0 || (mask & maskBit) != 0;
        (wanted ? entry.want : entry.block) |= flag;
    };
    option(Gesture::PanSingleFingerVertically, kPanVertically);
    option(Gesture::PanSingleFingerHorizontally, kPanHorizontally);
    option(Gesture::PanWithInertia, kPanInertia);
    option(Gesture::PanWithGutter, kPanGutter);
    return entry;
}

template <typename Record>
Record Kind(const Gesture& base)
{
    Record record;
    static_cast<Gesture&>(record) = base;
    return record;
}

} // namespace

struct Gesture::Producer::Impl
{
    std::array<ConfigEntry, 5> config{{
        {IdZoom, 0, 1},
        {IdPan, 0, 0x1E},
        {IdRotate, 0, 1},
        {IdTwoFingerTap, 0, 1},
        {IdPressAndTap, 0, 1},
    }};
    double zoomStartDistance = 0;
    double rotateStartAngle = 0;
    int32_t panStartX = 0;
    int32_t panStartY = 0;
    // The consumer of the current interaction, without owning it.
    Consumer* consumer = nullptr;
    std::weak_ptr<Consumer*> consumerAlive;

    Consumer* Current() const { return consumerAlive.expired() ? nullptr : consumer; }
};

Gesture::Producer::Producer()
{
    Init();
}

Gesture::Producer::~Producer()
{
    Fini();
}

void Gesture::Producer::Init()
{
    m_impl = new Impl;
}

void Gesture::Producer::Fini()
{
    delete m_impl;
    m_impl = nullptr;
}

Gesture::Consumer* Gesture::Producer::Route(const Gesture&)
{
    return nullptr;
}

void Gesture::Producer::SetGestureConfig(void*, const std::vector<ConfigEntry>&)
{
}

void Gesture::Producer::CloseGestureInfoHandle(void*)
{
}

bool Gesture::Producer::OnGestureNotify(void* window, void*, void* lParam)
{
    if (lParam == nullptr)
        return false;
    const auto& message = *static_cast<const NotifyMessage*>(lParam);
    Gesture gesture;
    gesture.screenX = message.screenX;
    gesture.screenY = message.screenY;
    gesture.x = message.clientX;
    gesture.y = message.clientY;

    Consumer* consumer = Route(gesture);
    if (consumer != nullptr) {
        m_impl->config[0] = AllOrNothing(IdZoom, consumer->WantGesture(Kind<Zoom>(gesture)));
        m_impl->config[1] = PanEntry(consumer->WantGesture(Kind<Pan>(gesture)));
        m_impl->config[2] = AllOrNothing(IdRotate, consumer->WantGesture(Kind<Rotate>(gesture)));
        m_impl->config[3] = AllOrNothing(IdTwoFingerTap, consumer->WantGesture(Kind<Tap>(gesture)));
        m_impl->config[4] = AllOrNothing(IdPressAndTap, consumer->WantGesture(Kind<PressAndTap>(gesture)));
        SetGestureConfig(window, std::vector<ConfigEntry>(m_impl->config.begin(), m_impl->config.end()));
        m_impl->consumer = consumer;
        m_impl->consumerAlive = consumer->m_alive;
    } else {
        SetGestureConfig(window, {ConfigEntry{0, 0, kAllGestures}});
        m_impl->consumer = nullptr;
        m_impl->consumerAlive.reset();
    }
    return false;
}

bool Gesture::Producer::OnGesture(void*, void*, void* lParam)
{
    Consumer* consumer = m_impl->Current();
    if (consumer == nullptr || lParam == nullptr)
        return false;
    const auto& step = *static_cast<const StepMessage*>(lParam);

    Gesture gesture;
    gesture.screenX = step.screenX;
    gesture.screenY = step.screenY;
    gesture.x = step.clientX;
    gesture.y = step.clientY;
    gesture.begin = (step.flags & FlagBegin) != 0;
    gesture.end = (step.flags & FlagEnd) != 0;

    const uint64_t a = step.arguments;
    const auto low32 = static_cast<uint32_t>(a & 0xFFFFFFFFu);
    const auto high32 = static_cast<uint32_t>(a >> 32);

    switch (step.id) {
    case IdZoom: {
        const double distance = static_cast<double>(low32);
        if (gesture.begin)
            m_impl->zoomStartDistance = distance;
        Zoom zoom = Kind<Zoom>(gesture);
        zoom.startDistance = m_impl->zoomStartDistance;
        zoom.distance = distance;
        consumer->OnGesture(zoom);
        break;
    }
    case IdPan: {
        if (gesture.begin) {
            m_impl->panStartX = gesture.x;
            m_impl->panStartY = gesture.y;
        }
        Pan pan = Kind<Pan>(gesture);
        pan.startX = m_impl->panStartX;
        pan.startY = m_impl->panStartY;
        pan.inertiaX = static_cast<int16_t>(high32 & 0xFFFFu);
        pan.inertiaY = static_cast<int16_t>(high32 >> 16);
        pan.inertia = (step.flags & FlagInertia) != 0;
        pan.distance = static_cast<int32_t>(low32);
        consumer->OnGesture(pan);
        break;
    }
    case IdRotate: {
        const double angle = static_cast<double>(a) / 65535.0 * 4.0 * 3.14159265 - 6.2831853;
        if (gesture.begin)
            m_impl->rotateStartAngle = angle;
        Rotate rotate = Kind<Rotate>(gesture);
        rotate.startAngle = m_impl->rotateStartAngle;
        rotate.angle = angle;
        consumer->OnGesture(rotate);
        break;
    }
    case IdTwoFingerTap: {
        Tap tap = Kind<Tap>(gesture);
        tap.distance = static_cast<int32_t>(low32);
        consumer->OnGesture(tap);
        break;
    }
    case IdPressAndTap: {
        PressAndTap pressAndTap = Kind<PressAndTap>(gesture);
        pressAndTap.tapX = gesture.x + static_cast<int16_t>(low32 & 0xFFFFu);
        pressAndTap.tapY = gesture.y + static_cast<int16_t>(low32 >> 16);
        consumer->OnGesture(pressAndTap);
        break;
    }
    default:
        // Begin and end of the interaction: the default processing closes
        // their information.
        return false;
    }
    CloseGestureInfoHandle(lParam);
    return true;
}

} // namespace Orvane::App
