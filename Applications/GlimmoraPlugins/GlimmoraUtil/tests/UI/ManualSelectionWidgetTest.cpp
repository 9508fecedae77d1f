#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ManualSelectionWidget.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class ManualSelectionTest : public ::testing::Test
{
protected:
    ManualSelectionTest() { panel.show(); }

    QString Hint() const { return panel.findChild<QLabel*>("textToolTipLabel")->text(); }
    bool ButtonsShown() const { return panel.findChild<QFrame*>("btnFrame")->isVisible(); }
    QSlider* ThresholdSlider() const { return panel.findChild<QSlider*>("sliderthresholdWidget"); }

    ManualSelectionWidget panel{nullptr};
};

TEST_F(ManualSelectionTest, StartsAtTheToolsDefaultsWithNoStep)
{
    EXPECT_EQ(panel.GetThreshold(), 168);
    EXPECT_EQ(panel.findChild<AbstractSliderWidget*>("thresholdWidget")->GetVisibleValue(), 87);
    EXPECT_EQ(panel.GetRadius(), 75);
    EXPECT_EQ(panel.findChild<AbstractSliderWidget*>("radiusWidget")->GetVisibleValue(), 30);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Hint(), "TextLabel");
}

TEST_F(ManualSelectionTest, TheRightEndOfTheThresholdIsTheLowestThreshold)
{
    QSignalSpy changed(&panel, &ManualSelectionWidget::thresholdChanged);
    QSlider* slider = ThresholdSlider();
    ASSERT_NE(slider, nullptr);
    slider->setSliderDown(true);
    slider->setValue(slider->maximum());
    slider->setSliderDown(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 55);
    EXPECT_EQ(slider->maximum(), 200);

    panel.SetThreshold(200);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(panel.GetThreshold(), 200);
}

TEST_F(ManualSelectionTest, StepsShowTheirHintsAndTheButtonsOnlyOnceSelected)
{
    panel.Configure({"Threshold", "Radius", "Remove it", "Start again", "Paint over the object", "Remove or reset"});
    EXPECT_EQ(Hint(), "TextLabel");
    panel.ActivateStep(ManualSelectionWidget::Select);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(Hint(), "Paint over the object");
    panel.ActivateStep(ManualSelectionWidget::FinishSelection);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(Hint(), "Remove or reset");
    panel.Configure({"Threshold", "Radius", "Remove it", "Start again", "Paint", "Done: remove or reset"});
    EXPECT_EQ(Hint(), "Done: remove or reset");
    EXPECT_EQ(panel.findChild<QToolButton*>("resetBtn")->text(), "Start again");

    QSignalSpy removed(&panel, &ManualSelectionWidget::removeBtnPressed);
    panel.findChild<QToolButton*>("removeBtn")->click();
    EXPECT_EQ(removed.count(), 1);
}

} // namespace
