#include "OrvaneWidget/WidgetBinding.h"

#include "OrvaneWidget/ZLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(WidgetBinding, SliderAndFieldFollowEachOther)
{
    QSlider slider;
    QSpinBox field;
    slider.setRange(0, 100);
    field.setRange(0, 100);
    slider.setValue(30);
    Util::bindWidgets(&slider, &field);
    EXPECT_EQ(field.value(), 30);
    slider.setValue(55);
    EXPECT_EQ(field.value(), 55);
    field.setValue(12);
    EXPECT_EQ(slider.value(), 12);
}

TEST(WidgetBinding, CaptionClickTogglesItsCheckBox)
{
    QWidget panel;
    auto* box = new QCheckBox(&panel);
    auto* caption = new ZLabel("Keep the original", &panel);
    caption->move(30, 0);
    caption->resize(200, 20);
    Util::bindWidgets(caption, box);
    panel.show();
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(box->isChecked());
    box->setEnabled(false);
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(box->isChecked());
}

TEST(WidgetBinding, ApplyPropertyTakesEffectAtOnce)
{
    QWidget widget;
    widget.setStyleSheet("QWidget[state=\"on\"] { qproperty-toolTip: \"lit\"; }");
    widget.ensurePolished();
    Util::applyProperty(&widget, "state", QString("on"));
    EXPECT_EQ(widget.toolTip(), "lit");
}

TEST(WidgetBinding, ResetPaletteRoleRestoresTheApplicationsColour)
{
    QWidget widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Light, Qt::red);
    palette.setColor(QPalette::Dark, Qt::green);
    widget.setPalette(palette);
    Util::resetPaletteLightColorRole(&widget);
    EXPECT_EQ(widget.palette().color(QPalette::Light), QApplication::palette().color(QPalette::Light));
    EXPECT_EQ(widget.palette().color(QPalette::Dark), QColor(Qt::green)) << "other roles stay";
}

} // namespace
