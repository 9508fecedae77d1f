#include "App/Application/Gestures/GestureConsumer.h"
#include "App/Application/Gestures/GestureEmitter.h"
#include "App/Application/Gestures/GestureProducer.h"
#include "App/Application/Gestures/GestureRouter.h"
#include "App/Application/Gestures/GestureScroller.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <optional>

using namespace Orvane;
using App::Gesture;
using Entry = Gesture::Producer::ConfigEntry;
using Step = Gesture::Producer::StepMessage;

namespace {

/// A producer fed with synthetic messages, routing to a fixed consumer and
/// recording what it tells the system.
class TestProducer : public Gesture::Producer
{
public:
    Gesture::Consumer* consumer = nullptr;
    std::vector<std::vector<Entry>> configs;
    int closedHandles = 0;

    Gesture::Consumer* Route(const Gesture&) override { return consumer; }

    bool Notify(int32_t x = 10, int32_t y = 20)
    {
        NotifyMessage message{x + 100, y + 100, x, y};
        return OnGestureNotify(nullptr, nullptr, &message);
    }

    bool Send(Step step) { return OnGesture(nullptr, nullptr, &step); }

protected:
    void SetGestureConfig(void*, const std::vector<Entry>& entries) override { configs.push_back(entries); }
    void CloseGestureInfoHandle(void*) override { ++closedHandles; }
};

/// A consumer answering fixed masks and recording every record it gets.
class RecordingConsumer : public Gesture::Consumer
{
public:
    int zoom = Gesture::None, pan = Gesture::None, rotate = Gesture::None, tap = Gesture::None,
        pressAndTap = Gesture::None;

    std::vector<Gesture::Zoom> zooms;
    std::vector<Gesture::Pan> pans;
    std::vector<Gesture::Rotate> rotations;
    std::vector<Gesture::Tap> taps;
    std::vector<Gesture::PressAndTap> pressAndTaps;

    int WantGesture(const Gesture::Zoom&) override { return zoom; }
    int WantGesture(const Gesture::Pan&) override { return pan; }
    int WantGesture(const Gesture::Rotate&) override { return rotate; }
    int WantGesture(const Gesture::Tap&) override { return tap; }
    int WantGesture(const Gesture::PressAndTap&) override { return pressAndTap; }

    void OnGesture(const Gesture::Zoom& g) override { zooms.push_back(g); }
    void OnGesture(const Gesture::Pan& g) override { pans.push_back(g); }
    void OnGesture(const Gesture::Rotate& g) override { rotations.push_back(g); }
    void OnGesture(const Gesture::Tap& g) override { taps.push_back(g); }
    void OnGesture(const Gesture::PressAndTap& g) override { pressAndTaps.push_back(g); }
};

Step MakeStep(uint32_t id, uint64_t arguments, uint32_t flags = 0, int32_t x = 10, int32_t y = 20)
{
    Step step;
    step.id = id;
    step.flags = flags;
    step.arguments = arguments;
    step.clientX = x;
    step.clientY = y;
    step.screenX = x + 100;
    step.screenY = y + 100;
    return step;
}

struct ConfigRow
{
    const char* name;
    std::function<void(RecordingConsumer&)> answers;
    std::vector<Entry> expected;
};

class GestureConfigTest : public ::testing::TestWithParam<ConfigRow>
{};

TEST_P(GestureConfigTest, NotificationConfiguresTheWantedGestures)
{
    RecordingConsumer consumer;
    GetParam().answers(consumer);
    TestProducer producer;
    producer.consumer = &consumer;
    EXPECT_FALSE(producer.Notify());
    ASSERT_EQ(producer.configs.size(), 1u);
    EXPECT_EQ(producer.configs[0], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, GestureConfigTest,
                         ::testing::Values(ConfigRow{"OnlyZoom",
                                                     [](RecordingConsumer& c) { c.zoom = Gesture::All; },
                                                     {{3, 1, 0}, {4, 0, 0x1F}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}}},
                                           ConfigRow{"OnlyHorizontalPan",
                                                     [](RecordingConsumer& c) { c.pan = 0x4; },
                                                     {{3, 0, 1}, {4, 0x5, 0x1A}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}}},
                                           ConfigRow{"PanAll",
                                                     [](RecordingConsumer& c) { c.pan = Gesture::All; },
                                                     {{3, 0, 1}, {4, 0x1F, 0}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}}},
                                           ConfigRow{"PanInertiaAndGutter",
                                                     [](RecordingConsumer& c) { c.pan = 0x8 | 0x10; },
                                                     {{3, 0, 1}, {4, 0x19, 0x6}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}}},
                                           ConfigRow{"ZoomAnswerTwoIsBlocked",
                                                     [](RecordingConsumer& c) { c.zoom = 2; },
                                                     {{3, 0, 1}, {4, 0, 0x1F}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}}},
                                           ConfigRow{"RotateTapPressAndTap",
                                                     [](RecordingConsumer& c) {
                                                         c.rotate = c.tap = c.pressAndTap = Gesture::All;
                                                     },
                                                     {{3, 0, 1}, {4, 0, 0x1F}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0}}}),
                         Testing::RowName());

TEST(GestureProducerTest, WithoutConsumerEveryGestureIsBlockedAndStepsAreNotHandled)
{
    TestProducer producer;
    EXPECT_FALSE(producer.Notify());
    ASSERT_EQ(producer.configs.size(), 1u);
    EXPECT_EQ(producer.configs[0], (std::vector<Entry>{{0, 0, 1}}));
    EXPECT_FALSE(producer.Send(MakeStep(Gesture::Producer::IdZoom, 100, Gesture::Producer::FlagBegin)));
    EXPECT_EQ(producer.closedHandles, 0);
}

TEST(GestureProducerTest, RotationArgumentDecodesToRadians)
{
    RecordingConsumer consumer;
    consumer.rotate = Gesture::All;
    TestProducer producer;
    producer.consumer = &consumer;
    producer.Notify();
    EXPECT_TRUE(producer.Send(MakeStep(Gesture::Producer::IdRotate, 0, Gesture::Producer::FlagBegin)));
    EXPECT_TRUE(producer.Send(MakeStep(Gesture::Producer::IdRotate, 65535)));
    ASSERT_EQ(consumer.rotations.size(), 2u);
    EXPECT_DOUBLE_EQ(consumer.rotations[0].angle, -6.2831853);
    EXPECT_DOUBLE_EQ(consumer.rotations[0].startAngle, -6.2831853);
    EXPECT_NEAR(consumer.rotations[1].angle, 6.2831853, 1e-9);
    EXPECT_DOUBLE_EQ(consumer.rotations[1].startAngle, -6.2831853);
    EXPECT_TRUE(consumer.rotations[0].begin);
    EXPECT_EQ(producer.closedHandles, 2);
}

TEST(GestureProducerTest, ZoomKeepsItsStartDistanceFromTheBeginMessage)
{
    RecordingConsumer consumer;
    TestProducer producer;
    producer.consumer = &consumer;
    producer.Notify();
    producer.Send(MakeStep(Gesture::Producer::IdZoom, 0xFFFFFFFF00000064ull, Gesture::Producer::FlagBegin));
    producer.Send(MakeStep(Gesture::Producer::IdZoom, 150, Gesture::Producer::FlagEnd, 30, 40));
    ASSERT_EQ(consumer.zooms.size(), 2u);
    EXPECT_DOUBLE_EQ(consumer.zooms[0].distance, 100.0);
    EXPECT_DOUBLE_EQ(consumer.zooms[1].startDistance, 100.0);
    EXPECT_DOUBLE_EQ(consumer.zooms[1].distance, 150.0);
    EXPECT_TRUE(consumer.zooms[1].end);
    EXPECT_EQ(consumer.zooms[1].x, 30);
    EXPECT_EQ(consumer.zooms[1].screenY, 140);
}

TEST(GestureProducerTest, PanDecodesInertiaVectorAndStartPoint)
{
    RecordingConsumer consumer;
    TestProducer producer;
    producer.consumer = &consumer;
    producer.Notify();
    producer.Send(MakeStep(Gesture::Producer::IdPan, 7, Gesture::Producer::FlagBegin, 5, 6));
    // High half: inertia y = -2 (0xFFFE), inertia x = 3; low half: distance 42.
    const uint64_t arguments = (uint64_t{0xFFFE0003} << 32) | 42u;
    producer.Send(MakeStep(Gesture::Producer::IdPan, arguments, Gesture::Producer::FlagInertia, 50, 60));
    ASSERT_EQ(consumer.pans.size(), 2u);
    const Gesture::Pan& pan = consumer.pans[1];
    EXPECT_EQ(pan.startX, 5);
    EXPECT_EQ(pan.startY, 6);
    EXPECT_EQ(pan.inertiaX, 3);
    EXPECT_EQ(pan.inertiaY, -2);
    EXPECT_TRUE(pan.inertia);
    EXPECT_EQ(pan.distance, 42);
    EXPECT_FALSE(pan.begin);
}

TEST(GestureProducerTest, TapAndPressAndTapDecodeTheirArguments)
{
    RecordingConsumer consumer;
    TestProducer producer;
    producer.consumer = &consumer;
    producer.Notify();
    producer.Send(MakeStep(Gesture::Producer::IdTwoFingerTap, 0x1234500000077ull));
    // Second finger at (+5, -3) from the first.
    producer.Send(MakeStep(Gesture::Producer::IdPressAndTap, 0xFFFD0005u, 0, 100, 200));
    ASSERT_EQ(consumer.taps.size(), 1u);
    EXPECT_EQ(consumer.taps[0].distance, 0x77);
    ASSERT_EQ(consumer.pressAndTaps.size(), 1u);
    EXPECT_EQ(consumer.pressAndTaps[0].tapX, 105);
    EXPECT_EQ(consumer.pressAndTaps[0].tapY, 197);
}

TEST(GestureProducerTest, BeginAndEndStepsAreLeftToDefaultProcessing)
{
    RecordingConsumer consumer;
    TestProducer producer;
    producer.consumer = &consumer;
    producer.Notify();
    EXPECT_FALSE(producer.Send(MakeStep(Gesture::Producer::IdBegin, 0)));
    EXPECT_FALSE(producer.Send(MakeStep(Gesture::Producer::IdEnd, 0)));
    EXPECT_EQ(producer.closedHandles, 0);
}

TEST(GestureProducerTest, ADestroyedConsumerIsNeverCalled)
{
    TestProducer producer;
    {
        RecordingConsumer consumer;
        producer.consumer = &consumer;
        producer.Notify();
        producer.consumer = nullptr;
    }
    EXPECT_FALSE(producer.Send(MakeStep(Gesture::Producer::IdZoom, 1)));
}

TEST(GestureRouterTest, RoutesToTheFirstConsumerChildUpTheWidgetChain)
{
    Testing::ScopedQApplication application;
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* inner = new QWidget(&window);
    layout->addWidget(inner);
    auto* emitter = new Gesture::Emitter(&window); // a child of the window, not of the inner widget
    window.show();
    ASSERT_TRUE(Testing::WaitFor([&] { return window.isVisible(); }));

    Gesture::Router router;
    Gesture gesture;
    const QPoint centre = inner->mapToGlobal(inner->rect().center());
    gesture.screenX = centre.x();
    gesture.screenY = centre.y();
    ASSERT_EQ(QApplication::widgetAt(centre), inner);
    EXPECT_EQ(router.Route(gesture), emitter);

    delete emitter;
    EXPECT_EQ(router.Route(gesture), nullptr);
    gesture.screenX = gesture.screenY = 5000;
    EXPECT_EQ(router.Route(gesture), nullptr);
    EXPECT_FALSE(router.nativeEvent("xcb_generic_event_t", nullptr, nullptr));
}

TEST(GestureEmitterTest, SwitchesDecideTheAnswersAndSignalsCarryTheRecords)
{
    Testing::ScopedQApplication application;
    Gesture::Emitter emitter;
    Gesture::Consumer& consumer = emitter;
    EXPECT_EQ(consumer.WantGesture(Gesture::Zoom{}), Gesture::None);
    EXPECT_EQ(consumer.WantGesture(Gesture::Pan{}), 0);
    emitter.setZoomEnabled(true);
    emitter.setHorizontalPanEnabled(true);
    emitter.setPanGutterEnabled(true);
    EXPECT_EQ(consumer.WantGesture(Gesture::Zoom{}), Gesture::All);
    EXPECT_EQ(consumer.WantGesture(Gesture::Rotate{}), Gesture::None);
    EXPECT_EQ(consumer.WantGesture(Gesture::Pan{}), 0x4 | 0x10);
    emitter.setVerticalPanEnabled(true);
    emitter.setPanInertiaEnabled(true);
    EXPECT_EQ(consumer.WantGesture(Gesture::Pan{}), 0x1E);

    std::optional<Gesture::Zoom> zoomed;
    QObject::connect(&emitter, &Gesture::Emitter::zoom, [&](const Gesture::Zoom& z) { zoomed = z; });
    Gesture::Zoom zoom;
    zoom.distance = 12.5;
    consumer.OnGesture(zoom);
    ASSERT_TRUE(zoomed.has_value());
    EXPECT_DOUBLE_EQ(zoomed->distance, 12.5);
}

Gesture::Pan PanAt(int32_t x, int32_t y, bool begin = false, bool end = false)
{
    Gesture::Pan pan;
    pan.x = x;
    pan.y = y;
    pan.begin = begin;
    pan.end = end;
    return pan;
}

TEST(GestureScrollerTest, AStepOfTenPixelsMovesTheBarByTen)
{
    Testing::ScopedQApplication application;
    QScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(2000, 2000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QScrollBar* horizontal = area.horizontalScrollBar();
    QScrollBar* vertical = area.verticalScrollBar();
    horizontal->setValue(100);
    vertical->setValue(100);

    auto* scroller = new Gesture::Scroller(&area);
    Gesture::Consumer& consumer = *scroller;
    EXPECT_EQ(consumer.WantGesture(Gesture::Pan{}), 0x1E);
    EXPECT_EQ(consumer.WantGesture(Gesture::Zoom{}), Gesture::None);
    consumer.OnGesture(PanAt(100, 100, true));
    EXPECT_EQ(horizontal->value(), 100);
    consumer.OnGesture(PanAt(90, 100));
    EXPECT_EQ(horizontal->value(), 110);
    EXPECT_EQ(vertical->value(), 100);
    consumer.OnGesture(PanAt(90, 80));
    EXPECT_EQ(vertical->value(), 120);
    consumer.OnGesture(PanAt(0, 0, false, true)); // the end message does not scroll
    EXPECT_EQ(horizontal->value(), 110);
    EXPECT_EQ(vertical->value(), 120);
}

TEST(GestureScrollerTest, ListInPerItemModeScrolledToTheBottomStaysThereAtTheEnd)
{
    Testing::ScopedQApplication application;
    QListWidget list;
    for (int i = 0; i < 200; ++i)
        list.addItem(QStringLiteral("item %1").arg(i));
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(Testing::WaitFor([&] { return list.verticalScrollBar()->maximum() > 0; }));

    auto* scroller = new Gesture::Scroller(&list);
    Gesture::Consumer& consumer = *scroller;
    consumer.OnGesture(PanAt(50, 100, true));
    EXPECT_EQ(list.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QScrollBar* vertical = list.verticalScrollBar();
    consumer.OnGesture(PanAt(50, -100000)); // far past the end: the bar clamps
    EXPECT_EQ(vertical->value(), vertical->maximum());
    consumer.OnGesture(PanAt(50, -100000, false, true));
    EXPECT_EQ(list.verticalScrollMode(), QAbstractItemView::ScrollPerItem);
    EXPECT_EQ(vertical->value(), vertical->maximum());
}

} // namespace
