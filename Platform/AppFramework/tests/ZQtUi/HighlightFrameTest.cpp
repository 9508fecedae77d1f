#include "ZQtUi/HighlightFrame.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(HighlightFrameTest, OutlinesTheTargetAndFollowsItsSize)
{
    QWidget target;
    target.setStyleSheet("background: #202020;");
    target.resize(120, 80);
    target.show();
    Gui::HighlightFrame frame(&target);
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 120, 80));
    target.resize(200, 100);
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 200, 100));

    const QImage shot = target.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 50), Gui::HighlightFrame::outlineColor());
    EXPECT_EQ(shot.pixelColor(199, 99), Gui::HighlightFrame::outlineColor());
    EXPECT_EQ(shot.pixelColor(100, 50), QColor(0x20, 0x20, 0x20)) << "the inside shows through";
}

TEST(HighlightFrameTest, ClicksReachTheTarget)
{
    QPushButton target("Pick here");
    target.resize(120, 40);
    target.show();
    Gui::HighlightFrame frame(&target);
    QSignalSpy clicked(&target, &QPushButton::clicked);
    QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(QApplication::widgetAt(target.mapToGlobal(QPoint(60, 20))), &target);
}

} // namespace
