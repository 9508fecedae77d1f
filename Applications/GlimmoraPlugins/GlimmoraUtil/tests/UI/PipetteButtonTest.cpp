// The pipette button over a real (virtual) X screen.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenView.h"
#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

std::vector<ScreenView*> visibleViews()
{
    std::vector<ScreenView*> views;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<ScreenView*>(widget); view != nullptr && view->isVisible())
            views.push_back(view);
    return views;
}

class PipetteButtonTest : public ::testing::Test
{
protected:
    PipetteButtonTest() : backdrop(nullptr, Qt::FramelessWindowHint), button(nullptr)
    {
        backdrop.setAttribute(Qt::WA_StyledBackground);
        backdrop.setStyleSheet("background-color: #0ac81e;");
        backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
        QCursor::setPos(640, 500);
        button.Initialize({0, {}});
    }

    ScreenView* start()
    {
        button.setChecked(true);
        QTest::qWait(300);
        const auto views = visibleViews();
        return views.empty() ? nullptr : views.back();
    }

    QWidget backdrop;
    PipetteButton button;
};

TEST_F(PipetteButtonTest, CursorIsHalfThePictureWithItsTipAtTheLowerLeft)
{
    const QCursor cursor = button.PipetteCursor();
    EXPECT_EQ(cursor.pixmap().size(), QSize(16, 16));
    EXPECT_EQ(cursor.hotSpot(), QPoint(1, 15));
    EXPECT_EQ(button.GetcursorSize(), 16);
    EXPECT_EQ(button.toolTip(), "Pipette");
}

TEST_F(PipetteButtonTest, ReleaseGivesTheLastColourAfterTheViewsAreGone)
{
    ScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QSignalSpy picked(&button, &PipetteButton::colorPicked);
    std::size_t viewsAtSignal = 99;
    QObject::connect(&button, &PipetteButton::colorPicked, [&] { viewsAtSignal = visibleViews().size(); });
    QTest::mouseMove(view->viewport(), view->viewport()->mapFromGlobal(QPoint(650, 510)));
    QMouseEvent move(QEvent::MouseMove, view->viewport()->mapFromGlobal(QPoint(650, 510)), QPoint(650, 510),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view->viewport()->mapFromGlobal(QPoint(650, 510)));
    QTest::qWait(100);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(10, 200, 30));
    EXPECT_EQ(viewsAtSignal, 0u);
    EXPECT_FALSE(button.isChecked());
}

TEST_F(PipetteButtonTest, EscapeUnchecksWithoutAColour)
{
    ScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QSignalSpy picked(&button, &PipetteButton::colorPicked);
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::qWait(100);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_FALSE(button.isChecked());
    EXPECT_TRUE(visibleViews().empty());
}

TEST_F(PipetteButtonTest, ClosingAViewCancels)
{
    ScreenView* view = start();
    ASSERT_NE(view, nullptr);
    QSignalSpy picked(&button, &PipetteButton::colorPicked);
    view->close();
    QTest::qWait(100);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_FALSE(button.isChecked());
}

TEST(PipetteButtonIdleTest, UninitializedButtonChecksWithoutViewsAndDiscardIsHarmless)
{
    PipetteButton button(nullptr);
    button.Discard();
    button.setChecked(true);
    QTest::qWait(50);
    EXPECT_TRUE(visibleViews().empty());
}

struct PanelCase
{
    const char* name;
    QPoint at;
    QPoint expected;
};

class PipettePanelPlacement : public ::testing::TestWithParam<PanelCase>
{};

// A 16 x 16 cursor, a 218 x 150 panel, a desktop of 1280 x 1024.
TEST_P(PipettePanelPlacement, BesideTheCursorInsideTheDesktop)
{
    const PanelCase& row = GetParam();
    EXPECT_EQ(ScreenView::PanelPosition(row.at, QSize(16, 16), QSize(218, 150), QRect(0, 0, 1280, 1024)), row.expected);
}

const PanelCase kPanels[] = {
    {"RightOfTheCursor", QPoint(500, 500), QPoint(522, 484)},
    {"LeftNearTheRightEdge", QPoint(1200, 500), QPoint(1200 - 226, 484)},
    {"AboveNearTheBottom", QPoint(500, 1000), QPoint(522, 850)},
    {"NeverAboveTheTop", QPoint(500, 5), QPoint(522, 0)},
};

INSTANTIATE_TEST_SUITE_P(PipetteButton, PipettePanelPlacement, ::testing::ValuesIn(kPanels), Testing::RowName());

} // namespace
