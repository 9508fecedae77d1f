#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolTipWidget.h"

#include "ZQtUtil/SpontaneousDialog.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class ToolTipWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mainWindow.setGeometry(0, 0, 400, 300);
        mainWindow.show();
        Util::SpontaneousDialog::SetMainWindow(&mainWindow);
    }

    void TearDown() override { Util::SpontaneousDialog::SetMainWindow(nullptr); }

    QWidget mainWindow;
};

TEST_F(ToolTipWidgetTest, ShowTextPutsTheRightEdgeAtThePosition)
{
    ToolTipWidget::showText(QPoint(100, 200), "Shortcut in use", 5000, false, ToolTipWidget::Right);
    auto* balloon = mainWindow.findChild<ToolTipWidget*>("toolTipWidget");
    ASSERT_NE(balloon, nullptr);
    balloon->setFixedWidth(80);

    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); }));
    EXPECT_EQ(balloon->pos(), QPoint(20, 200));
    EXPECT_EQ(balloon->GetLabel()->text(), "Shortcut in use");
}

TEST_F(ToolTipWidgetTest, TheStyleSheetOffsetMovesACentredBalloon)
{
    mainWindow.setStyleSheet("#hint { qproperty-offsetX: 10; }");
    ToolTipWidget balloon("hint", &mainWindow);
    EXPECT_EQ(balloon.GetOffsetX(), 10);
    balloon.setFixedWidth(51);

    balloon.Show(QPoint(100, 50), "Centred", ToolTipWidget::Center, 5000, false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon.isVisible(); }));
    EXPECT_EQ(balloon.pos(), QPoint(85, 50));
}

TEST_F(ToolTipWidgetTest, HidesAfterItsTimeAndIsDeletedWhenAsked)
{
    QPointer<ToolTipWidget> balloon = new ToolTipWidget("brief", &mainWindow);
    balloon->Show(QPoint(10, 10), "Brief", ToolTipWidget::Left, 50, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon && balloon->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon.isNull(); }));
}

TEST_F(ToolTipWidgetTest, AKeyPressAnywhereHidesIt)
{
    ToolTipWidget balloon("keys", &mainWindow);
    balloon.Show(QPoint(10, 10), "Keys", ToolTipWidget::Left, 60000, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon.isVisible(); }));

    QTest::keyClick(&mainWindow, Qt::Key_A);

    EXPECT_FALSE(balloon.isVisible());
}

TEST_F(ToolTipWidgetTest, MovingTheMouseOutOfTheParentHidesIt)
{
    ToolTipWidget balloon("moves", &mainWindow);
    balloon.Show(QPoint(10, 10), "Moves", ToolTipWidget::Left, 60000, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon.isVisible(); }));

    const auto moveTo = [&](const QPoint& global) {
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, mainWindow.mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&mainWindow, &move);
    };
    moveTo(mainWindow.mapToGlobal(QPoint(200, 150)));
    EXPECT_TRUE(balloon.isVisible());
    moveTo(mainWindow.mapToGlobal(QPoint(500, 150)));
    EXPECT_FALSE(balloon.isVisible());
}

} // namespace
