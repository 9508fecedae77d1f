// The button group without a fixed choice, the slider over real values and
// the scroll area whose hint follows its contents.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomScrollArea.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/LinearConversionSlider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/UncheckableButtonGroup.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/UpdatesNotifySliderWidget.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"

#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAction>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class UncheckableButtonGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        none = new QPushButton(&panel);
        a = new QPushButton("A", &panel);
        b = new QPushButton("B", &panel);
        a->setGeometry(0, 0, 40, 20);
        b->setGeometry(50, 0, 40, 20);
        a->setCheckable(true);
        b->setCheckable(true);
        group = new UncheckableButtonGroup(none, &panel, kNoneId);
        group->addButton(a, 1);
        group->addButton(b, 2);
        panel.show();
    }

    static constexpr int kNoneId = -5;
    QWidget panel;
    QPushButton* none = nullptr;
    QPushButton* a = nullptr;
    QPushButton* b = nullptr;
    UncheckableButtonGroup* group = nullptr;
};

TEST_F(UncheckableButtonGroupTest, ASecondClickSelectsNothing)
{
    QSignalSpy changed(group, &UncheckableButtonGroup::currentButtonChanged);
    EXPECT_TRUE(none->isChecked());
    EXPECT_EQ(changed.count(), 0);

    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), 2);
    EXPECT_TRUE(b->isChecked());

    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toInt(), kNoneId);
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(none->isChecked());
}

TEST_F(UncheckableButtonGroupTest, MovingTheChoiceReportsTheNewButton)
{
    QSignalSpy changed(group, &UncheckableButtonGroup::currentButtonChanged);
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
}

TEST_F(UncheckableButtonGroupTest, APressReleasedElsewhereChangesNothing)
{
    QTest::mouseClick(b, Qt::LeftButton);
    QSignalSpy changed(group, &UncheckableButtonGroup::currentButtonChanged);
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(b->isChecked());

    // The stale flag of that press does not turn the next click on A into
    // a clearing one.
    QTest::mouseClick(a, Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
}

TEST_F(UncheckableButtonGroupTest, ClickingTheCheckedNoneButtonReportsItAgain)
{
    QSignalSpy changed(group, &UncheckableButtonGroup::currentButtonChanged);
    none->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), kNoneId);
    EXPECT_TRUE(none->isChecked());
}

// ---- Slider over real values -------------------------------------------------

struct ConversionRow
{
    const char* name;
    int minimumPosition;
    double minimumValue;
    int maximumPosition;
    double maximumValue;
    double set;
    int position;
    double read;
};

class LinearConversion : public ::testing::TestWithParam<ConversionRow>
{};

TEST_P(LinearConversion, MapsValuesToPositionsAndBack)
{
    const ConversionRow& row = GetParam();
    LinearConversionSlider slider;
    slider.Initialize(row.minimumPosition, row.minimumValue, row.maximumPosition, row.maximumValue,
                      row.minimumPosition);
    QSignalSpy changing(&slider, &AbstractSliderWidget::valueChanging);

    slider.SetValue(row.set);

    EXPECT_EQ(static_cast<AbstractSliderWidget&>(slider).GetValue(), row.position);
    EXPECT_NEAR(slider.GetValue(), row.read, 1e-12);
    EXPECT_EQ(changing.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LinearConversion,
    ::testing::Values(ConversionRow{"HalfwayRoundsUp", 0, 0.0, 25, 0.5, 0.25, 13, 0.26},
                      ConversionRow{"HalfAStepRoundsUp", 0, 0.0, 25, 0.5, 0.01, 1, 0.02},
                      ConversionRow{"NegativeHalfRoundsAwayFromZero", -10, -1.0, 10, 1.0, -0.25, -3, -0.3},
                      ConversionRow{"BelowTheRangeIsClamped", 0, 0.0, 25, 0.5, -0.3, 0, 0.0},
                      // A range of one position or one value cannot divide; both ends are the minimum.
                      ConversionRow{"OnePosition", 5, 0.0, 5, 1.0, 0.7, 5, 0.0},
                      ConversionRow{"OneValue", 0, 0.3, 10, 0.3, 0.3, 0, 0.3}),
    Testing::RowName());

TEST(LinearConversionSlider, ResetShowsTheResetPosition)
{
    LinearConversionSlider slider;
    slider.Initialize(0, 0.0, 50, 0.5, 25);
    slider.SetValue(0.5);
    slider.Reset();
    EXPECT_EQ(static_cast<AbstractSliderWidget&>(slider).GetValue(), 25);
    EXPECT_NEAR(slider.GetValue(), 0.25, 1e-12);
}

// ---- Slider that publishes ---------------------------------------------------

// Lets the test move the slider as the user does.
class UserMovedSlider : public UpdatesNotifySliderWidget
{
public:
    using AbstractSliderWidget::ApplySliderValue;
};

TEST(UpdatesNotifySliderWidget, UserChangesOfEverySliderRefreshThePaintTool)
{
    UserMovedSlider size;
    UserMovedSlider opacity;
    size.SetConstraint(1, 500);
    opacity.SetConstraint(0, 100);
    // Stands for the paint-tool manager: a receiver without arguments.
    QAction refresh(nullptr);
    QSignalSpy refreshes(&refresh, &QAction::triggered);
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS, &refresh,
                                             SLOT(trigger()), false);

    size.SetValue(40);
    EXPECT_EQ(refreshes.count(), 0) << "a programmatic value is not published";
    size.ApplySliderValue(60);
    opacity.ApplySliderValue(30);
    EXPECT_EQ(refreshes.count(), 2);

    Util::ObjectsConnector::unregisterReceiver(GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS, &refresh,
                                               SLOT(trigger()));
}

// ---- Scroll area -------------------------------------------------------------

// Contents that ask for more room than any screen gives.
class LargeScrollContents : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(3000, 2000); }
};

TEST(CustomScrollArea, TheHintFollowsLargeContents)
{
    const auto hintFor = [](QScrollArea& area) {
        auto* contents = new LargeScrollContents;
        area.setWidgetResizable(true);
        area.setWidget(contents);
        area.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        return area.sizeHint();
    };
    CustomScrollArea custom;
    QScrollArea plain;
    const QSize customHint = hintFor(custom);
    const QSize plainHint = hintFor(plain);
    EXPECT_GE(customHint.width(), 3000);
    EXPECT_GE(customHint.height(), 2000);
    EXPECT_LT(plainHint.width(), 3000);
}

TEST(CustomScrollArea, WithTheDefaultPolicyTheHintIsFixed)
{
    CustomScrollArea area;
    area.setWidget(new LargeScrollContents);
    EXPECT_EQ(area.sizeHint(), QAbstractScrollArea().sizeHint());
}

} // namespace
