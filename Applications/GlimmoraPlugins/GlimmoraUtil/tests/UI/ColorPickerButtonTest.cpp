#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractColorPicker.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "TestSupport/Basics/RowName.h"

#include <QEventLoop>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Returns what the test scripts; with `waits` it runs a loop until stopped,
// as the popup picker does, and then returns the colour it was last given.
class ScriptedPicker : public AbstractColorPicker
{
public:
    QColor pick() override
    {
        ++picks;
        if (!waits)
            return answer;
        loop.exec();
        return given;
    }
    void stop() override
    {
        ++stops;
        loop.quit();
    }
    void setColor(const QColor& color) override
    {
        ++colorsGiven;
        given = color;
    }

    QColor answer;
    bool waits = false;
    QColor given;
    QEventLoop loop;
    int picks = 0;
    int stops = 0;
    int colorsGiven = 0;
};

struct Recorder
{
    explicit Recorder(ColorPickerButton& button)
    {
        QObject::connect(&button, &ColorPickerButton::pickingStarted, [this] { events.push_back("started"); });
        QObject::connect(&button, &ColorPickerButton::pickingStopped, [this] { events.push_back("stopped"); });
        QObject::connect(&button, &ColorPickerButton::colorChanged,
                         [this](const QColor& color) { events.push_back("color " + color.name().toStdString()); });
        QObject::connect(&button, &ColorPickerButton::trackOnceEventString,
                         [this](const std::string& name, const PhotoCore::ParamListString& parameters) {
                             events.push_back("event " + name);
                             EXPECT_TRUE(parameters.empty());
                         });
    }
    std::vector<std::string> events;
};

struct ClickCase
{
    const char* name;
    bool withPicker;
    QColor picked;
    std::vector<std::string> expected;
    QColor colorAfter;
};

class ColorButtonClick : public ::testing::TestWithParam<ClickCase>
{};

// The button starts at blue; a click asks the picker and sends the click
// event only after the picking has ended.
TEST_P(ColorButtonClick, EventsInOrder)
{
    const ClickCase& row = GetParam();
    ColorPickerButton button;
    button.setColor(Qt::blue);
    auto* picker = new ScriptedPicker;
    picker->answer = row.picked;
    if (row.withPicker)
        button.setPicker(picker);
    Recorder recorder(button);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(recorder.events, row.expected);
    EXPECT_EQ(button.color(), row.colorAfter);
    EXPECT_FALSE(button.isDown());
    if (!row.withPicker)
        delete picker;
}

const ClickCase kClicks[] = {
    {"NoPicker", false, QColor(Qt::red), {"event COLORPICKER_CLICK"}, QColor(Qt::blue)},
    {"PickedRed",
     true,
     QColor(Qt::red),
     {"started", "stopped", "color #ff0000", "event COLORPICKER_CLICK"},
     QColor(Qt::red)},
    {"NothingPicked", true, QColor(), {"started", "stopped", "event COLORPICKER_CLICK"}, QColor(Qt::blue)},
    {"SameColour", true, QColor(Qt::blue), {"started", "stopped", "event COLORPICKER_CLICK"}, QColor(Qt::blue)},
};

INSTANTIATE_TEST_SUITE_P(ColorPickerButton, ColorButtonClick, ::testing::ValuesIn(kClicks), Testing::RowName());

TEST(ColorPickerButtonTest, HalfTransparentColourIsKeptButShownOpaque)
{
    ColorPickerButton button;
    auto* swatch = button.findChild<QWidget*>("color");
    ASSERT_NE(swatch, nullptr);
    swatch->setFixedSize(24, 12);
    button.resize(68, 28);
    const QColor half(0x11, 0xaa, 0x33, 128);
    button.setColor(half);
    EXPECT_EQ(button.color(), half);
    EXPECT_EQ(button.color().alpha(), 128);
    EXPECT_EQ(swatch->styleSheet(), "background-color: #ff11aa33");

    button.show();
    const QImage shot = button.grab().toImage();
    const QPoint centre = swatch->geometry().center();
    EXPECT_EQ(shot.pixelColor(centre), QColor(0x11, 0xaa, 0x33)) << "the swatch is opaque";
}

TEST(ColorPickerButtonTest, SameOrInvalidColourReachesNobody)
{
    ColorPickerButton button;
    auto* picker = new ScriptedPicker;
    button.setPicker(picker);
    EXPECT_EQ(picker->colorsGiven, 1) << "the picker learns the (invalid) colour at once";
    button.setColor(Qt::red);
    EXPECT_EQ(picker->colorsGiven, 2);
    QSignalSpy changed(&button, &ColorPickerButton::colorChanged);
    button.setColor(Qt::red);
    button.setColor(QColor());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(picker->colorsGiven, 2);
}

TEST(ColorPickerButtonTest, ColourOfferedLaterReachesTheButton)
{
    ColorPickerButton button;
    auto* picker = new ScriptedPicker;
    button.setPicker(picker);
    emit picker->colorChanged(QColor(10, 200, 30));
    EXPECT_EQ(button.color(), QColor(10, 200, 30));
    EXPECT_EQ(picker->given, QColor(10, 200, 30));
}

TEST(ColorPickerButtonTest, NewPickerReplacesTheOldAtOnceAndNullIsRefused)
{
    ColorPickerButton button;
    QPointer<ScriptedPicker> first = new ScriptedPicker;
    button.setPicker(first);
    EXPECT_EQ(first->parent(), &button);
    auto* second = new ScriptedPicker;
    button.setPicker(second);
    EXPECT_TRUE(first.isNull());
    button.setPicker(nullptr);
    button.setPicker(second);
    QSignalSpy started(&button, &ColorPickerButton::pickingStarted);
    button.startPicking();
    EXPECT_EQ(started.count(), 1) << "the second picker is still in place";
    EXPECT_EQ(second->picks, 1);
}

// Hiding the button ends an open picking; the button takes the colour the
// picker holds at that moment.
TEST(ColorPickerButtonTest, HidingTheButtonEndsThePicking)
{
    ColorPickerButton button;
    button.show();
    auto* picker = new ScriptedPicker;
    picker->waits = true;
    button.setPicker(picker);
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(button.isDown());
        picker->setColor(QColor(Qt::green));
        button.hide();
    });
    QSignalSpy stopped(&button, &ColorPickerButton::pickingStopped);
    button.startPicking();
    EXPECT_EQ(picker->stops, 1);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(button.color(), QColor(Qt::green));
}

} // namespace
