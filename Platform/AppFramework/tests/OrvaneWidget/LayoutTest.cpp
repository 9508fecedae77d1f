#include "OrvaneWidget/LayoutController.h"
#include "OrvaneWidget/ZBoxLayout.h"
#include "OrvaneWidget/ZDoubleSlider.h"
#include "OrvaneWidget/ZFrame.h"
#include "OrvaneWidget/ZGridLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(LayoutController, StyleSheetSetsMarginsSpacingAndAlignment)
{
    ZFrame frame;
    frame.setObjectName("panel");
    auto* layout = new QHBoxLayout(&frame);
    layout->addWidget(new QLabel("a"));
    layout->addWidget(new QLabel("b"));
    frame.setStyleSheet("#panel > Orvane--Util--LayoutController { qproperty-layoutMargins: \"12,8,6,4\"; "
                        "qproperty-layoutSpacing: 9; qproperty-layoutAlignment: \"AlignRight|AlignTop\"; }");
    frame.ensurePolished();
    EXPECT_EQ(layout->contentsMargins(), QMargins(12, 8, 6, 4));
    EXPECT_EQ(layout->spacing(), 9);
    EXPECT_EQ(layout->alignment(), Qt::AlignRight | Qt::AlignTop);
}

TEST(LayoutController, AnyWidgetOneNumberForAllMarginsLaterLayout)
{
    QWidget widget;
    widget.setObjectName("plain");
    Util::installLayoutController(&widget);
    Util::installLayoutController(&widget);
    EXPECT_EQ(widget.findChildren<QWidget*>("layoutController").size(), 1);
    widget.setStyleSheet("#plain > #layoutController { qproperty-layoutMargins: \"5\"; qproperty-layoutSpacing: 2; }");
    widget.ensurePolished();
    auto* layout = new QVBoxLayout(&widget);
    QCoreApplication::sendPostedEvents(&widget, QEvent::LayoutRequest);
    EXPECT_EQ(layout->contentsMargins(), QMargins(5, 5, 5, 5)) << "a layout set later takes the values too";
    EXPECT_EQ(layout->spacing(), 2);
}

TEST(ZBoxLayout, AutoFillTakesTheChildrenInOrderOnce)
{
    QWidget widget;
    auto* first = new QLabel("1", &widget);
    auto* second = new QLabel("2", &widget);
    auto* window = new QWidget(&widget, Qt::Window);
    auto* layout = new ZVBoxLayout(&widget);
    layout->autoFill();
    layout->autoFill();
    ASSERT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(0)->widget(), first);
    EXPECT_EQ(layout->itemAt(1)->widget(), second);
    EXPECT_LT(layout->indexOf(window), 0);
    EXPECT_EQ(ZHBoxLayout().direction(), QBoxLayout::LeftToRight);
}

TEST(ZGridLayout, RowsFillInOrderAndAStretchCellWidensItsColumn)
{
    QWidget widget;
    auto* grid = new ZGridLayout(&widget);
    auto* name = new QLabel("Name");
    auto* value = new QLabel("Value");
    auto* wide = new QLabel("Wide");
    grid->addRow({{name}, {value, 1, ZGridLayout::Stretch}});
    grid->addRow({{nullptr}, {wide, 2}});
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(value), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QPoint(column, row), QPoint(1, 0));
    grid->getItemPosition(grid->indexOf(wide), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(QPoint(column, row), QPoint(1, 1));
    EXPECT_EQ(columnSpan, 2);
    EXPECT_EQ(grid->columnStretch(1), 1);
    EXPECT_EQ(grid->columnStretch(0), 0);
}

TEST(ZDoubleSlider, ValuesMapThroughTheMultiplier)
{
    ZDoubleSlider slider;
    slider.setMultiplier(100);
    slider.setDoubleRange(0.0, 1.0);
    EXPECT_EQ(slider.maximum(), 100);
    QSignalSpy changed(&slider, &ZDoubleSlider::doubleValueChanged);
    slider.setDoubleValue(0.456);
    EXPECT_EQ(slider.value(), 46);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(changed.at(0).at(0).toDouble(), 0.46);
    slider.setDoubleValue(7.0);
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 1.0) << "clamped to the range";

    slider.setMultiplier(10);
    EXPECT_EQ(slider.maximum(), 10);
    EXPECT_DOUBLE_EQ(slider.doubleValue(), 1.0);
    slider.setMultiplier(0);
    EXPECT_DOUBLE_EQ(slider.multiplier(), 10);
}

} // namespace
