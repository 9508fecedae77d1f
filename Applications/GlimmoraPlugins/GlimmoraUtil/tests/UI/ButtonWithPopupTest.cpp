#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ButtonWithPopup.h"

#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using ToolPopup = ButtonWithPopup<QToolButton>;

struct PlacementCase
{
    const char* name;
    ToolPopup::Position position;
    QPoint offset;
    QPoint expected;
};

// Where the platform puts a popup moved to (0, 0): the offscreen platform
// shifts windows by its frame margins, a desktop does not.
QPoint PlatformShift()
{
    QWidget reference(nullptr, Qt::Popup);
    reference.setFixedSize(200, 100);
    reference.move(40, 40);
    reference.show();
    return reference.pos() - QPoint(40, 40);
}

class PopupPlacement : public ::testing::TestWithParam<PlacementCase>
{};

// A 200 x 100 popup of an 80 x 30 button at (500, 300) on the screen.
TEST_P(PopupPlacement, RightEdgesAlignedBelowOrAbove)
{
    const PlacementCase& row = GetParam();
    ToolPopup button;
    button.setGeometry(500, 300, 80, 30);
    button.show();
    ASSERT_EQ(button.mapToGlobal(QPoint(0, 0)), QPoint(500, 300));
    button.popup()->setFixedSize(200, 100);
    button.SetPosition(row.position);
    button.SetPopupOffset(row.offset);
    button.ShowPopup(true);
    EXPECT_TRUE(button.popup()->isVisible());
    EXPECT_EQ(button.popup()->pos() - PlatformShift(), row.expected);
    button.ShowPopup(false);
}

const PlacementCase kPlacements[] = {
    {"Below", ToolPopup::Below, QPoint(0, 0), QPoint(380, 330)},
    {"Above", ToolPopup::Above, QPoint(0, 0), QPoint(380, 200)},
    {"BelowWithOffset", ToolPopup::Below, QPoint(10, -4), QPoint(370, 334)},
};

INSTANTIATE_TEST_SUITE_P(ButtonWithPopup, PopupPlacement, ::testing::ValuesIn(kPlacements), Testing::RowName());

class ButtonWithPopupTest : public ::testing::Test
{
protected:
    ButtonWithPopupTest()
    {
        button.setCheckable(true);
        button.setGeometry(100, 100, 80, 30);
        button.popup()->setFixedSize(120, 60);
        button.show();
    }

    ButtonWithPopup<QPushButton> button;
};

TEST_F(ButtonWithPopupTest, PopupIsANamedRoundedPopupChild)
{
    QWidget* popup = button.popup();
    EXPECT_EQ(popup->objectName(), "popup");
    EXPECT_EQ(popup->parent(), &button);
    EXPECT_EQ(popup->windowType(), Qt::Popup);
    EXPECT_TRUE(popup->property("roundedEdges").toBool());
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ButtonWithPopupTest, ClickOpensAndAPressOnTheButtonClosesForGood)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.popup()->isVisible());

    // While the popup is open it gets the press; Qt closes it, since the
    // press lies outside it, and the click that follows must not reopen it.
    const QPoint onButton = button.mapToGlobal(QPoint(40, 15));
    QCursor::setPos(onButton);
    QTest::mousePress(button.popup(), Qt::LeftButton, Qt::NoModifier, button.popup()->mapFromGlobal(onButton));
    EXPECT_FALSE(button.popup()->isVisible());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.popup()->isVisible());
    EXPECT_FALSE(button.isChecked());

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.popup()->isVisible()) << "the next click opens it again";
}

TEST_F(ButtonWithPopupTest, EscapeClosesAndUnchecks)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    QTest::keyClick(button.popup(), Qt::Key_Escape);
    EXPECT_FALSE(button.popup()->isVisible());
    EXPECT_FALSE(button.isChecked());
}

TEST_F(ButtonWithPopupTest, ClosingElsewhereUnchecks)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    const QPoint elsewhere(700, 700);
    QCursor::setPos(elsewhere);
    QTest::mousePress(button.popup(), Qt::LeftButton, Qt::NoModifier, button.popup()->mapFromGlobal(elsewhere));
    EXPECT_FALSE(button.popup()->isVisible());
    EXPECT_FALSE(button.isChecked());
}

} // namespace
