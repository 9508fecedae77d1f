// The heading strip and the width-and-height form.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SizeSettingsWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/TitleWidget.h"

#include "OrvaneWidget/ZLabel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

TEST(TitleWidget, ReportsOnlyVisibleEnabledButtons)
{
    TitleWidget title;
    title.resize(300, 60);
    title.setText("Crop and rotate");
    title.show();
    auto* back = title.findChild<QToolButton*>("backButton");
    auto* help = title.findChild<QToolButton*>("helpButton");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(title.findChild<ZLabel*>("titleLabel")->originalText(), "Crop and rotate");

    QSignalSpy backPressed(&title, &TitleWidget::backButtonPressed);
    QSignalSpy helpPressed(&title, &TitleWidget::helpButtonPressed);
    title.SetBackButtonVisible(true);
    title.SetHelpButtonVisible(true);
    title.SetHelpButtonEnabled(false);
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(backPressed.count(), 1);
    EXPECT_EQ(helpPressed.count(), 0);
    // The help button sits to the right of the title.
    EXPECT_GT(help->x(), title.findChild<ZLabel*>("titleLabel")->x());
}

class SizeSettingsWidgetTest : public ::testing::Test
{
protected:
    QDoubleSpinBox* Field(const char* name) { return form.findChild<QDoubleSpinBox*>(name); }

    SizeSettingsWidget form;
};

TEST_F(SizeSettingsWidgetTest, SettersEchoNothingTypingReportsEachChange)
{
    QSignalSpy width(&form, &SizeSettingsWidget::widthUpdated);
    QSignalSpy keep(&form, &SizeSettingsWidget::keepRatioChanged);
    form.OnSetWidth(640.0);
    form.OnSetKeepRatio(true);
    EXPECT_EQ(width.count(), 0);
    EXPECT_EQ(keep.count(), 0);
    EXPECT_EQ(form.GetWidth(), 640);
    EXPECT_TRUE(form.GetKeepRatio());

    QDoubleSpinBox* field = Field("widthSpinBox");
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClicks(field, "320");
    ASSERT_EQ(width.count(), 3);
    EXPECT_EQ(width.at(0).at(0).toDouble(), 3.0);
    EXPECT_EQ(width.at(2).at(0).toDouble(), 320.0);
}

TEST_F(SizeSettingsWidgetTest, ReturnAppliesAndTheSwapButtonReports)
{
    QSignalSpy applyHeight(&form, &SizeSettingsWidget::applyHeight);
    QSignalSpy swapped(&form, &SizeSettingsWidget::swapWidthHeightClicked);
    form.show();
    QTest::keyClick(Field("heightSpinBox"), Qt::Key_Return);
    form.findChild<QToolButton*>("invertProportions")->click();
    EXPECT_EQ(applyHeight.count(), 1);
    EXPECT_EQ(swapped.count(), 1);
}

TEST_F(SizeSettingsWidgetTest, WidthIsTruncatedNotRounded)
{
    form.SetSpinBoxDecimals(2);
    form.OnSetWidth(99.99);
    EXPECT_EQ(form.GetWidth(), 99);
}

TEST_F(SizeSettingsWidgetTest, HidingAnElementDisablesItAndAnUnknownOneChangesNothing)
{
    auto* keepRatio = form.findChild<QCheckBox*>("keepRatioCheckBox");
    form.show();
    form.SetUIElementVisible(SizeSettingsWidget::KeepRatio, false);
    EXPECT_FALSE(keepRatio->isVisible());
    EXPECT_FALSE(keepRatio->isEnabled());
    EXPECT_TRUE(Field("widthSpinBox")->isVisible());

    form.SetUIElementVisible(static_cast<SizeSettingsWidget::UIElement>(4), false);
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child != keepRatio && child->objectName() != "qt_spinbox_lineedit" && child->isWidgetType()
            && !child->objectName().isEmpty())
            EXPECT_TRUE(child->isEnabled()) << child->objectName().toStdString();
    EXPECT_TRUE(Field("heightSpinBox")->isVisible());
}

TEST_F(SizeSettingsWidgetTest, TabFromHeightWrapsToTheWholeWidthText)
{
    form.show();
    QApplication::setActiveWindow(&form);
    form.OnSetWidth(640);
    QDoubleSpinBox* height = Field("heightSpinBox");
    height->setFocus();
    QTest::keyClick(height, Qt::Key_Tab);
    QDoubleSpinBox* width = Field("widthSpinBox");
    EXPECT_TRUE(width->hasFocus());
    EXPECT_EQ(width->findChild<QLineEdit*>()->selectedText(), "640");
}

} // namespace
