#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Opens the protected parts a derived slider uses.
class Slider : public AbstractSliderWidget
{
public:
    using AbstractSliderWidget::AbstractSliderWidget;
    using AbstractSliderWidget::ApplySliderValue;
    using AbstractSliderWidget::GetLabel;
    using AbstractSliderWidget::GetSlider;
    using AbstractSliderWidget::GetSpinBox;
    using AbstractSliderWidget::SetEditable;
};

// Records the change protocol as subscribers see it.
struct ProtocolLog
{
    explicit ProtocolLog(AbstractSliderWidget& widget)
    {
        QObject::connect(&widget, &AbstractSliderWidget::valueChangeStarted, [this] { events.push_back("started"); });
        QObject::connect(&widget, &AbstractSliderWidget::valueChanging,
                         [this](int value) { events.push_back("changing " + std::to_string(value)); });
        QObject::connect(&widget, &AbstractSliderWidget::valueChangeFinished, [this] { events.push_back("finished"); });
    }
    std::vector<std::string> events;
};

TEST(AbstractSliderWidget, SetValueMapsOntoTheVisibleRangeSilently)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    widget.SetVisibleConstraint(0, 200);
    ProtocolLog log(widget);
    widget.SetValue(50);
    EXPECT_EQ(widget.GetSpinBox()->value(), 100);
    EXPECT_EQ(widget.GetVisibleValue(), 100);
    EXPECT_EQ(widget.GetValue(), 50);
    EXPECT_TRUE(log.events.empty());
}

struct ConversionCase
{
    const char* name;
    int minimum, maximum, visibleMinimum, visibleMaximum;
    int position;
    int value;
};

class SliderConversion : public ::testing::TestWithParam<ConversionCase>
{};

TEST_P(SliderConversion, PositionReportsTheRoundedValue)
{
    const ConversionCase& row = GetParam();
    Slider widget;
    widget.SetConstraint(row.minimum, row.maximum);
    widget.SetVisibleConstraint(row.visibleMinimum, row.visibleMaximum);
    std::vector<int> reported;
    QObject::connect(&widget, &AbstractSliderWidget::valueChanging, [&](int value) { reported.push_back(value); });
    widget.GetSlider()->setValue(row.position);
    EXPECT_EQ(reported, std::vector<int>{row.value});
    EXPECT_EQ(widget.GetValue(), row.value);
}

const ConversionCase kConversionCases[] = {
    {"HalfAwayFromZero", 0, 100, 0, 200, 101, 51},
    {"NegativeHalfAwayFromZero", -100, 0, -200, 0, -101, -51},
    {"SameRanges", -100, 100, -100, 100, 37, 37},
    {"ShiftedRange", 10, 20, 0, 100, 55, 16},
};

INSTANTIATE_TEST_SUITE_P(AbstractSliderWidget, SliderConversion, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AbstractSliderWidget, EmptyConstraintMapsOntoItsLowerEndInsteadOfDividingByZero)
{
    Slider widget;
    widget.SetConstraint(5, 5);
    widget.SetValue(40);
    EXPECT_EQ(widget.GetVisibleValue(), 5);
    EXPECT_EQ(widget.GetValue(), 5);
}

TEST(AbstractSliderWidget, EmptyVisibleConstraintShowsItsOnlyPosition)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    widget.SetVisibleConstraint(30, 30);
    EXPECT_EQ(widget.GetValue(), 0);
    widget.SetValue(70);
    EXPECT_EQ(widget.GetVisibleValue(), 30);
}

TEST(AbstractSliderWidget, ObjectNameNamesTheControls)
{
    Slider widget;
    EXPECT_EQ(widget.objectName(), "AbstractSliderWidget");
    widget.setObjectName("Opacity");
    EXPECT_EQ(widget.GetSpinBox()->objectName(), "spinBoxOpacity");
    EXPECT_EQ(widget.GetSlider()->objectName(), "sliderOpacity");
}

TEST(AbstractSliderWidget, NegativeConstraintSwitchesTheGrooveUnlessCustom)
{
    Slider centre;
    centre.SetConstraint(-100, 100);
    EXPECT_EQ(centre.GetSlider()->minimum(), -100);
    EXPECT_EQ(centre.GetSlider()->property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "center");

    Slider custom;
    custom.setProperty(ClickSlider::SLIDER_FILL_TYPE_TAG, QString("custom"));
    custom.setProperty("fillColor", QString("#FF0000"));
    custom.SetConstraint(-100, 100);
    EXPECT_EQ(custom.GetSlider()->property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), "custom");
    EXPECT_EQ(custom.GetSlider()->GetFillColor(), "#FF0000");
    custom.SetValue(20);
    EXPECT_TRUE(custom.GetSlider()->styleSheet().isEmpty());
}

TEST(AbstractSliderWidget, SetConstraintRestoresTheBlockingItFound)
{
    Slider widget;
    widget.GetSlider()->blockSignals(true);
    widget.SetConstraint(0, 10);
    EXPECT_TRUE(widget.GetSlider()->signalsBlocked());
    EXPECT_FALSE(widget.GetSpinBox()->signalsBlocked());
}

TEST(AbstractSliderWidget, MouseOnTheSliderIsOneChange)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    widget.resize(200, 46);
    widget.show();
    ProtocolLog log(widget);
    ClickSlider* slider = widget.GetSlider();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    const QPoint handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    // QTest's move carries no button: drag with an event of our own.
    QMouseEvent drag(QEvent::MouseMove, handle + QPoint(60, 0), slider->mapToGlobal(handle + QPoint(60, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &drag);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(60, 0));
    ASSERT_GE(log.events.size(), 3u) << ::testing::PrintToString(log.events);
    EXPECT_EQ(log.events.front(), "started");
    EXPECT_EQ(log.events[1].rfind("changing ", 0), 0u) << log.events[1];
    EXPECT_EQ(log.events.back(), "finished");
}

TEST(AbstractSliderWidget, ApplySliderValueIsStartedChangingFinished)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    ProtocolLog log(widget);
    widget.ApplySliderValue(30);
    EXPECT_EQ(log.events, (std::vector<std::string>{"started", "changing 30", "finished"}));
    EXPECT_EQ(widget.GetSpinBox()->value(), 30);
}

class Stepper : public QObject
{
    Q_OBJECT

signals:
    void step(bool increase);
};

TEST(AbstractSliderWidget, IncreaseEventStepsAVisibleSliderOnly)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    widget.SetValue(10);
    Stepper stepper;
    Util::ObjectsConnector::registerEmitter("TEST_SLIDER_STEP", &stepper, "2step(bool)", false);
    widget.SetIncreaseEventName("TEST_SLIDER_STEP", true);
    emit stepper.step(true);
    EXPECT_EQ(widget.GetValue(), 10) << "a hidden slider does not step";
    widget.show();
    ProtocolLog log(widget);
    emit stepper.step(true);
    emit stepper.step(false);
    emit stepper.step(false);
    EXPECT_EQ(widget.GetValue(), 9);
    EXPECT_EQ(log.events.front(), "started");
    widget.SetIncreaseEventName("TEST_SLIDER_STEP", false);
    emit stepper.step(true);
    EXPECT_EQ(widget.GetValue(), 9);
}

TEST(AbstractSliderWidget, FieldFocusIsOneChangeAndEnterInTheLastFieldEndsIt)
{
    QWidget panel;
    auto* widget = new Slider(&panel);
    widget->SetConstraint(0, 100);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ProtocolLog log(*widget);
    QSpinBox* field = widget->GetSpinBox();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(field, "64");
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_FALSE(field->hasFocus());
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "started");
    EXPECT_EQ(log.events.back(), "finished");
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), "changing 64"), log.events.end());
    EXPECT_EQ(widget->GetValue(), 64);
}

TEST(AbstractSliderWidget, TabChainMovesOnAndWrapsWithTheTextSelected)
{
    QWidget panel;
    auto* first = new Slider(&panel);
    auto* second = new Slider(&panel);
    first->setObjectName("First");
    second->setObjectName("Second");
    first->SetTabOrderNext(second);
    second->SetTabOrderPrev(first);
    second->SetTabOrderLast(first);
    panel.show();
    QApplication::setActiveWindow(&panel);

    first->GetSpinBox()->setFocus();
    QTest::keyClick(first->GetSpinBox(), Qt::Key_Return);
    EXPECT_TRUE(second->GetSpinBox()->hasFocus());
    EXPECT_TRUE(second->GetSpinBox()->findChild<QLineEdit*>()->hasSelectedText());

    QTest::keyClick(second->GetSpinBox(), Qt::Key_Tab);
    EXPECT_TRUE(first->GetSpinBox()->hasFocus()) << "Tab from the last field wraps to the first";
    EXPECT_TRUE(first->GetSpinBox()->findChild<QLineEdit*>()->hasSelectedText());
}

TEST(AbstractSliderWidget, WheelOverAnUnfocusedFieldIsConsumed)
{
    Slider widget;
    widget.SetConstraint(0, 100);
    widget.SetValue(50);
    widget.show();
    QSpinBox* field = widget.GetSpinBox();
    QWheelEvent wheel(QPointF(3, 3), field->mapToGlobal(QPoint(3, 3)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(QApplication::sendEvent(field, &wheel));
    EXPECT_EQ(widget.GetValue(), 50);
}

TEST(AbstractSliderWidget, CaptionComesFromTextOrWhatsThis)
{
    Slider widget;
    IWidgetNameAccessible& captioned = widget;
    captioned.SetText("Exposure");
    EXPECT_EQ(widget.GetLabel()->GetOriginText(), "Exposure");
    widget.setWhatsThis("Contrast");
    EXPECT_EQ(captioned.GetText(), "Contrast");
    EXPECT_EQ(captioned.GetWidget(), &widget);
}

TEST(AbstractSliderWidget, InteractionPropertyGoesToTheSlider)
{
    Slider widget;
    widget.setProperty("interaction", false);
    widget.setProperty("other", 3);
    EXPECT_EQ(widget.GetSlider()->property("interaction"), QVariant(false));
    EXPECT_FALSE(widget.QObject::property("interaction").isValid());
    EXPECT_EQ(widget.QObject::property("other"), QVariant(3));
}

TEST(AbstractSliderWidget, ReadOnlyFieldTakesNoFocusAndPercentModeAddsTheSuffix)
{
    Slider widget;
    widget.SetEditable(false);
    EXPECT_TRUE(widget.GetSpinBox()->isReadOnly());
    EXPECT_EQ(widget.GetSpinBox()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(widget.GetSpinBox()->contextMenuPolicy(), Qt::NoContextMenu);
    widget.SetPercentMode(true);
    EXPECT_EQ(widget.GetSpinBox()->suffix(), "%");
}

TEST(AbstractSliderWidget, MoveSpinboxToSliderPutsTheFieldRightOfTheSlider)
{
    Slider widget;
    widget.MoveSpinboxToSlider();
    EXPECT_EQ(widget.GetSpinBox()->parentWidget(), widget.GetSlider()->parentWidget());
}

// The groove of a centred slider at 50 on -100..100, painted: right of the
// centre in the fill colour, left of it in the background colour.
TEST(AbstractSliderWidget, CentreFilledGrooveIsPainted)
{
    Slider widget;
    widget.setObjectName("Tone");
    widget.SetConstraint(-100, 100);
    widget.SetValue(50);
    widget.resize(400, 46);
    widget.show();
    ClickSlider* slider = widget.GetSlider();
    const QImage image = slider->grab().toImage();
    const int y = image.height() / 2;
    EXPECT_EQ(image.pixelColor(int(image.width() * 0.60), y), QColor("#00C4FF"));
    EXPECT_EQ(image.pixelColor(int(image.width() * 0.25), y), QColor("#2D4C74"));
    EXPECT_EQ(image.pixelColor(int(image.width() * 0.90), y), QColor("#2D4C74"));
}

} // namespace

#include "AbstractSliderWidgetTest.moc"
