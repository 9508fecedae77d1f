#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushWindow.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

QPixmap BrushOutline(const QColor& colour)
{
    QPixmap outline(40, 40);
    outline.fill(colour);
    return outline;
}

TEST(BrushWindow, NeverTakesFocusOrTheMouseAndStaysOnTop)
{
    BrushWindow window;
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window.focusPolicy(), Qt::NoFocus);
}

TEST(BrushWindow, ShowsTheOutlineAndFadesOutWhenHidden)
{
    BrushWindow window;
    window.show(BrushOutline(Qt::white));
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.GetOpacity(), 1.0);
    EXPECT_EQ(window.GetLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(20, 20), QColor(Qt::white));
    const QImage face = window.grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2), QColor(Qt::white));
    EXPECT_EQ(face.pixelColor(2, 2).alpha(), 0) << "around the outline the window is clear";

    window.hide();
    EXPECT_TRUE(window.IsFading());
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, BrushWindow::FADE_MILLISECONDS + 1000));
}

TEST(BrushWindow, ANewOutlineDuringTheFadeShowsAtFullOpacity)
{
    BrushWindow window;
    window.show(BrushOutline(Qt::white));
    window.hide();
    QTest::qWait(BrushWindow::FADE_MILLISECONDS / 2);
    window.show(BrushOutline(Qt::red));
    EXPECT_FALSE(window.IsFading());
    EXPECT_EQ(window.GetOpacity(), 1.0);
    QTest::qWait(BrushWindow::FADE_MILLISECONDS);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
