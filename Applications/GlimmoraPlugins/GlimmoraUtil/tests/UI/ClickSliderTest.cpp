#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// A centre-filled slider over -100..100, named as a slider widget names it.
std::unique_ptr<ClickSlider> CentreSlider(int minimum = -100, int maximum = 100)
{
    auto slider = std::make_unique<ClickSlider>();
    slider->setOrientation(Qt::Horizontal);
    slider->setObjectName("sliderTone");
    slider->setMinimum(minimum);
    slider->setMaximum(maximum);
    return slider;
}

struct GrooveCase
{
    const char* name;
    int minimum;
    int maximum;
    int value;
    const char* enabledRule;
};

class GrooveSheet : public ::testing::TestWithParam<GrooveCase>
{};

TEST_P(GrooveSheet, FillsFromTheCentreTowardsTheHandle)
{
    const GrooveCase& row = GetParam();
    auto slider = CentreSlider(row.minimum, row.maximum);
    slider->setValue(row.value);
    const QString sheet = slider->styleSheet();
    EXPECT_TRUE(sheet.startsWith(QString::fromLatin1(row.enabledRule))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(":!enabled{")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(":hover{")) << sheet.toStdString();
}

const GrooveCase kGrooveCases[] = {
    {"MaximumValue", -100, 100, 100,
     "#sliderTone::groove:horizontal:enabled{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2D4C74, "
     "stop:0.5 #2D4C74, stop:0.50001 #00C4FF stop:0.9999 #00C4FF, stop:0.99999 #2D4C74, stop:1 #2D4C74); }"},
    {"MinimumValue", -100, 100, -100,
     "#sliderTone::groove:horizontal:enabled{ background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2D4C74, "
     "stop:1e-05 #2D4C74, stop:0.0001 #00C4FF stop:0.5 #00C4FF, stop:0.50001 #2D4C74, stop:1 #2D4C74); }"},
    {"HalfWayRight", -100, 100, 50,
     "#sliderTone::groove:horizontal:enabled{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2D4C74, "
     "stop:0.5 #2D4C74, stop:0.50001 #00C4FF stop:0.7499 #00C4FF, stop:0.74999 #2D4C74, stop:1 #2D4C74); }"},
    {"Zero", -100, 100, 0, "#sliderTone::groove:horizontal:enabled{ background: #2D4C74; }"},
    {"MaximumZeroClampsBothStops", -100, 0, -50,
     "#sliderTone::groove:horizontal:enabled{ background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2D4C74, "
     "stop:0 #2D4C74, stop:0 #00C4FF stop:0.5 #00C4FF, stop:0.50001 #2D4C74, stop:1 #2D4C74); }"},
};

INSTANTIATE_TEST_SUITE_P(ClickSlider, GrooveSheet, ::testing::ValuesIn(kGrooveCases), Testing::RowName());

TEST(ClickSlider, DisabledRuleUsesTheDisabledColours)
{
    auto slider = CentreSlider();
    slider->SetFillColorDisabled("#111111");
    slider->SetBgColorDisabled("#222222");
    slider->setValue(0);
    EXPECT_TRUE(slider->styleSheet().endsWith("#sliderTone::groove:horizontal:!enabled{ background: #222222; }"))
        << slider->styleSheet().toStdString();
}

TEST(ClickSlider, HoverRuleOnlyWithBothHoverColours)
{
    auto slider = CentreSlider();
    slider->SetFillColorHover("#FFFFFF");
    slider->setValue(10);
    EXPECT_FALSE(slider->styleSheet().contains("hover"));
    slider->SetBgColorHover("#000000");
    EXPECT_TRUE(slider->styleSheet().contains(":hover{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
                                              "#000000, stop:0.5 #000000, stop:0.50001 #FFFFFF"))
        << slider->styleSheet().toStdString();
}

TEST(ClickSlider, NonNegativeRangeNeverGetsAGrooveSheet)
{
    ClickSlider slider;
    slider.setObjectName("sliderPlain");
    slider.setMinimum(0);
    slider.setMaximum(100);
    slider.setValue(40);
    slider.updateStyle();
    EXPECT_TRUE(slider.styleSheet().isEmpty());
    EXPECT_EQ(slider.property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "startToEnd");
}

TEST(ClickSlider, NegativeMinimumSwitchesToTheCentreFillForGood)
{
    auto slider = CentreSlider();
    EXPECT_EQ(slider->property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "center");
    slider->setMinimum(0);
    slider->setValue(30);
    EXPECT_EQ(slider->property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "center");
    EXPECT_FALSE(slider->styleSheet().isEmpty());
}

TEST(ClickSlider, CustomFillTypeKeepsNoStyleFunction)
{
    ClickSlider slider;
    slider.setObjectName("sliderCustom");
    slider.setProperty(ClickSlider::SLIDER_FILL_TYPE_TAG, QString("custom"));
    slider.setMinimum(-100);
    slider.setValue(50);
    EXPECT_EQ(slider.property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "custom");
    EXPECT_TRUE(slider.styleSheet().isEmpty());
}

TEST(ClickSlider, WritingAColourItAlreadyHasEmitsNothing)
{
    auto slider = CentreSlider();
    slider->setValue(20);
    QSignalSpy spy(slider.get(), &ClickSlider::needUpdateStyle);
    slider->setStyleSheet(QString());
    slider->SetBgColor("#2D4C74");
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(slider->styleSheet().isEmpty()) << "the sheet was rebuilt";
    slider->SetBgColor("#123456");
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(slider->styleSheet().contains("stop:0 #123456"));
}

// The theme writes the colours through their properties.
TEST(ClickSlider, ThemeSetsColoursThroughProperties)
{
    auto slider = CentreSlider();
    slider->setStyleSheet("Orvane--Glimmora--ClickSlider { qproperty-fillColor: \"#ABCDEF\"; }");
    slider->ensurePolished();
    EXPECT_EQ(slider->GetFillColor(), "#ABCDEF");
}

TEST(ClickSlider, KeysAndTheWheelNeverMoveIt)
{
    QWidget parent;
    auto* slider = new ClickSlider(&parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(50);
    parent.show();
    for (int key : {int(Qt::Key_Right), int(Qt::Key_Left), int(Qt::Key_PageUp), int(Qt::Key_PageDown),
                    int(Qt::Key_Home), int(Qt::Key_End), int(Qt::Key_Up)})
        QTest::keyClick(slider, Qt::Key(key));
    EXPECT_EQ(slider->value(), 50);

    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.accept();
    QApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_FALSE(wheel.isAccepted()) << "left for the parent";
}

class FocusReceiver : public QObject
{
    Q_OBJECT

public:
    std::vector<bool> calls;

public slots:
    void OnFocus(bool focus) { calls.push_back(focus); }
};

TEST(ClickSlider, PressAsksForTheWorkspaceFocusThenAnnouncesTheChange)
{
    ClickSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.show();
    FocusReceiver receiver;
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, &receiver,
                                             "1OnFocus(bool)", false);
    std::vector<std::string> order;
    QObject::connect(&slider, &ClickSlider::setWorkspaceFocus, [&](bool) { order.push_back("focus"); });
    QObject::connect(&slider, &ClickSlider::sliderPressedBeforeChanged,
                     [&] { order.push_back("pressed at " + std::to_string(slider.value())); });
    QObject::connect(&slider, &QSlider::sliderPressed, [&] { order.push_back("base pressed"); });
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "focus");
    EXPECT_EQ(order[1], "pressed at 0");
    EXPECT_EQ(receiver.calls, std::vector<bool>{true});
}

} // namespace

#include "ClickSliderTest.moc"
