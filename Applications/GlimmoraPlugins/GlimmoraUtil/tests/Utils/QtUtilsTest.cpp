#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Orvane;

namespace {

// ---- Plane geometry ------------------------------------------------------

struct PointRow
{
    const char* name;
    QPointF (*apply)();
    QPointF expected;
};

class GeometryTable : public ::testing::TestWithParam<PointRow>
{};

TEST_P(GeometryTable, GivesThePoint)
{
    const QPointF result = GetParam().apply();
    EXPECT_NEAR(result.x(), GetParam().expected.x(), 1e-9);
    EXPECT_NEAR(result.y(), GetParam().expected.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Points, GeometryTable,
                         ::testing::Values(
                             // With y pointing down, +90 degrees turns (2, 1) clockwise about (1, 1).
                             PointRow{"RotateQuarterClockwise",
                                      [] {
                                          return Glimmora::RotatePoint({2, 1}, 90, {1, 1});
                                      },
                                      {1, 2}},
                             PointRow{"RotateByZeroKeepsThePoint",
                                      [] {
                                          return Glimmora::RotatePoint({7, -3}, 0, {1, 1});
                                      },
                                      {7, -3}},
                             PointRow{"RotateHalfTurn",
                                      [] {
                                          return Glimmora::RotatePoint({3, 1}, 180, {1, 1});
                                      },
                                      {-1, 1}},
                             PointRow{"ShiftAlongThreeFour",
                                      [] {
                                          return Glimmora::ShiftPoint({1, 1}, 5, {3, 4});
                                      },
                                      {4, 5}},
                             PointRow{"ShiftIgnoresTheDirectionsLength",
                                      [] {
                                          return Glimmora::ShiftPoint({0, 0}, 2, {0, -10});
                                      },
                                      {0, -2}},
                             PointRow{"ShiftWithZeroDirectionStays",
                                      [] {
                                          return Glimmora::ShiftPoint({1, 1}, 5, {0, 0});
                                      },
                                      {1, 1}}),
                         Testing::RowName());

struct ClampRow
{
    const char* name;
    QPoint point;
    QPoint expected;
};

class MoveToRectBorderTable : public ::testing::TestWithParam<ClampRow>
{};

TEST_P(MoveToRectBorderTable, ClampsIntoTheSizeNotThePosition)
{
    QPoint point = GetParam().point;
    QPoint& result = Glimmora::MoveToRectBorder(point, QRect(100, 100, 50, 20));
    EXPECT_EQ(&result, &point);
    EXPECT_EQ(point, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, MoveToRectBorderTable,
                         ::testing::Values(ClampRow{"LeftAndBelow", {-5, 25}, {0, 19}},
                                           ClampRow{"RightOfTheWidth", {60, 10}, {49, 10}},
                                           ClampRow{"OnTheWidthItself", {50, 20}, {49, 19}},
                                           ClampRow{"InsideStays", {0, 0}, {0, 0}}),
                         Testing::RowName());

// ---- Arrow keys ----------------------------------------------------------

struct KeyRow
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool arrow;
};

class ArrowMoveTable : public ::testing::TestWithParam<KeyRow>
{};

TEST_P(ArrowMoveTable, AcceptsOnlyPlainArrows)
{
    const QKeyEvent event(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Glimmora::IsArrowMoveEvent(&event), GetParam().arrow);
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowMoveTable,
                         ::testing::Values(KeyRow{"Left", Qt::Key_Left, Qt::NoModifier, true},
                                           KeyRow{"KeypadLeft", Qt::Key_Left, Qt::KeypadModifier, true},
                                           KeyRow{"Down", Qt::Key_Down, Qt::NoModifier, true},
                                           KeyRow{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, false},
                                           KeyRow{"CtrlUp", Qt::Key_Up, Qt::ControlModifier, false},
                                           KeyRow{"KeypadShiftRight", Qt::Key_Right,
                                                  Qt::KeypadModifier | Qt::ShiftModifier, false},
                                           KeyRow{"Home", Qt::Key_Home, Qt::NoModifier, false}),
                         Testing::RowName());

// ---- Identifiers ---------------------------------------------------------

TEST(GenerateUuid, HasTheBracelessLowerCaseForm)
{
    const QString uuid = Glimmora::GenerateUuid();
    ASSERT_EQ(uuid.size(), 36);
    for (int i = 0; i < uuid.size(); ++i) {
        SCOPED_TRACE(i);
        // Hyphens at the 9th, 14th, 19th and 24th place, counted from 1.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(uuid[i], QLatin1Char('-'));
        else
            EXPECT_TRUE(uuid[i].isDigit() || (uuid[i] >= QLatin1Char('a') && uuid[i] <= QLatin1Char('f')));
    }
}

TEST(GenerateUuid, NeverRepeatsInAThousandCalls)
{
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(Glimmora::GenerateUuid());
    EXPECT_EQ(seen.size(), 1000);
}

// ---- Pixmaps -------------------------------------------------------------

QPixmap Filled(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

struct ScaleRow
{
    const char* name;
    QSize source;
    QPointF factors;
    QSize expected;
};

class ScaleTable : public ::testing::TestWithParam<ScaleRow>
{};

TEST_P(ScaleTable, CutsEachSideTowardZero)
{
    const QPixmap result =
        Glimmora::Scale(Filled(GetParam().source.width(), GetParam().source.height(), Qt::red), GetParam().factors);
    EXPECT_EQ(result.size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleTable,
                         ::testing::Values(ScaleRow{"HalfOfOdd", {101, 101}, {0.5, 0.5}, {50, 50}},
                                           ScaleRow{"Double", {10, 7}, {2, 2}, {20, 14}},
                                           ScaleRow{"EachAxisItsOwn", {40, 30}, {0.25, 1.5}, {10, 45}},
                                           // Nothing to resize into: no frame of zero size reaches the resizer.
                                           ScaleRow{"BelowOnePixel", {1, 1}, {0.5, 0.5}, {0, 0}}),
                         Testing::RowName());

TEST(Scale, FactorsWithinTheToleranceReturnTheSourceItself)
{
    const QPixmap source = Filled(13, 9, Qt::blue);
    const QPixmap result = Glimmora::Scale(source, {1.000005, 0.999995});
    EXPECT_EQ(result.cacheKey(), source.cacheKey());
}

TEST(Scale, KeepsTheColourOfAUniformPicture)
{
    const QImage result = Glimmora::Scale(Filled(64, 48, QColor(10, 200, 30)), {0.5, 0.5}).toImage();
    ASSERT_EQ(result.size(), QSize(32, 24));
    EXPECT_EQ(QColor(result.pixel(16, 12)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(result.pixel(31, 23)), QColor(10, 200, 30));
}

TEST(Scale, KeepsTranslucencyAndOpacityAndLeavesTheSourceAlone)
{
    QImage translucent(40, 30, QImage::Format_ARGB32);
    translucent.fill(QColor(200, 100, 50, 128));
    const QPixmap translucentSource = QPixmap::fromImage(translucent);
    const QImage half = Glimmora::Scale(translucentSource, {0.5, 0.5}).toImage();
    ASSERT_EQ(half.size(), QSize(20, 15));
    EXPECT_TRUE(half.hasAlphaChannel());
    EXPECT_NEAR(qAlpha(half.pixel(10, 7)), 128, 1);

    const QPixmap opaqueSource = Filled(40, 30, QColor(10, 200, 30));
    QPixmap scaled = Glimmora::Scale(opaqueSource, {0.5, 0.5});
    EXPECT_FALSE(scaled.hasAlphaChannel());
    // The result holds memory of its own: painting on it reaches neither the
    // source nor a later result.
    {
        QPainter painter(&scaled);
        painter.fillRect(scaled.rect(), Qt::black);
    }
    EXPECT_EQ(QColor(opaqueSource.toImage().pixel(20, 15)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(Glimmora::Scale(opaqueSource, {0.5, 0.5}).toImage().pixel(10, 7)), QColor(10, 200, 30));
}

TEST(RoundedPixmap, CornersAreTransparentAndTheMiddleKept)
{
    const QImage result = Glimmora::GetRoundedPixmap(Filled(40, 30, Qt::red), 10, 10).toImage();
    ASSERT_EQ(result.size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(result.pixel(39, 29)), 0);
    EXPECT_EQ(QColor(result.pixel(20, 15)), QColor(Qt::red));
    // Straight edges away from the corners stay opaque.
    EXPECT_EQ(qAlpha(result.pixel(20, 0)), 255);
}

TEST(ShapedPixmap, KeepsOnlyWhatTheShapeCovers)
{
    QPainterPath left;
    left.addRect(0, 0, 10, 10);
    const QImage result = Glimmora::GetShapedPixmap(Filled(20, 10, Qt::green), left).toImage();
    EXPECT_EQ(QColor(result.pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(qAlpha(result.pixel(15, 5)), 0);
}

// ---- Windows and screens -------------------------------------------------

TEST(MainWindow, IsTheFirstTopLevelMainWindow)
{
    EXPECT_EQ(Glimmora::GetMainWindow(), nullptr);
    QWidget plain;
    EXPECT_EQ(Glimmora::GetMainWindow(), nullptr);
    QMainWindow main;
    EXPECT_EQ(Glimmora::GetMainWindow(), &main);
    EXPECT_DOUBLE_EQ(Glimmora::GetMainWindowScreenPixelRatio(), main.devicePixelRatioF());
}

TEST(CurrentScreen, AWidgetOffEveryScreenFallsBackToThePrimary)
{
    QWidget window;
    window.setGeometry(-100000, -100000, 50, 50);
    EXPECT_EQ(Glimmora::GetCurrentScreen(&window), QGuiApplication::primaryScreen());
}

TEST(CurrentScreen, AChildIsFoundThroughItsGlobalPosition)
{
    QWidget window;
    window.setGeometry(10, 10, 200, 200);
    QWidget child(&window);
    child.setGeometry(20, 20, 30, 30);
    window.show();
    EXPECT_EQ(Glimmora::GetCurrentScreen(&child), QGuiApplication::primaryScreen());
    EXPECT_EQ(Glimmora::GetCurrentScreen(nullptr), QGuiApplication::primaryScreen());
    EXPECT_DOUBLE_EQ(Glimmora::GetWidgetScreenPixelRatio(&child), window.devicePixelRatioF());
    // No display modes are reported on this platform: no scaling.
    EXPECT_EQ(Glimmora::GetDpiFactor(&child), QPointF(1, 1));
}

} // namespace
