#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace Orvane::Proc {
namespace {

using Shape = SettingsEffectShapeMask::Shape;

struct CoverageCase
{
    std::string name;
    std::function<void(SettingsEffectShapeMask&)> setUp;
    bool foregroundOnly;
    bool backgroundOnly;
};

void PrintTo(const CoverageCase& row, std::ostream* os)
{
    *os << row.name;
}

class ShapeMaskCoverageTest : public ::testing::TestWithParam<CoverageCase>
{
};

TEST_P(ShapeMaskCoverageTest, ForegroundAndBackgroundOnly)
{
    SettingsEffectShapeMask settings;
    GetParam().setUp(settings);
    EXPECT_EQ(settings.IsForegroundOnly(), GetParam().foregroundOnly);
    EXPECT_EQ(settings.IsBackgroundOnly(), GetParam().backgroundOnly);
}

void Size(SettingsEffectShapeMask& s, Shape shape, double width, double height)
{
    s.SetShape(shape);
    s.SetWidth(width);
    s.SetHeight(height);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShapeMaskCoverageTest,
    ::testing::Values(
        CoverageCase{"DefaultEllipse", [](auto&) {}, false, false},
        CoverageCase{"LargeEllipse", [](auto& s) { Size(s, SettingsEffectShapeMask::Ellipse, 3.0, 3.0); }, true, false},
        CoverageCase{"SameValues",
                     [](auto& s) {
                         s.SetForeground(7);
                         s.SetBackground(7);
                     },
                     true, true},
        // The rectangle's bound is 1: corners exactly on the border are inside.
        CoverageCase{"RectangleExactlyTheFrame",
                     [](auto& s) { Size(s, SettingsEffectShapeMask::Rectangle, 1.0, 1.0); }, true, false},
        CoverageCase{"RectangleJustSmaller",
                     [](auto& s) { Size(s, SettingsEffectShapeMask::Rectangle, 0.99, 1.0); }, false, false},
        CoverageCase{"EllipseOfFrameSize", [](auto& s) { Size(s, SettingsEffectShapeMask::Ellipse, 1.0, 1.0); }, false,
                     false},
        CoverageCase{"SquareOfFrameSize", [](auto& s) { Size(s, SettingsEffectShapeMask::Square, 1.0, 0.1); }, true,
                     false},
        // The circle's corners lie at distance sqrt(0.5) from the centre.
        CoverageCase{"CircleCoveringCorners",
                     [](auto& s) { Size(s, SettingsEffectShapeMask::Circle, 1.42, 1.0); }, true, false},
        CoverageCase{"CircleShortOfCorners", [](auto& s) { Size(s, SettingsEffectShapeMask::Circle, 1.41, 1.0); },
                     false, false},
        CoverageCase{"RotatedRectangle",
                     [](auto& s) {
                         Size(s, SettingsEffectShapeMask::Rectangle, 1.0, 1.0);
                         s.SetRotationAngle(45.0);
                     },
                     false, false},
        CoverageCase{"OffCentreRectangle",
                     [](auto& s) {
                         Size(s, SettingsEffectShapeMask::Rectangle, 2.0, 2.0);
                         s.SetX(1.2);
                     },
                     false, false},
        CoverageCase{"UnknownShape", [](auto& s) { Size(s, static_cast<Shape>(7), 9.0, 9.0); }, false, false},
        CoverageCase{"UnknownShapeSameValues",
                     [](auto& s) {
                         s.SetShape(static_cast<Shape>(7));
                         s.SetBackground(255);
                     },
                     true, true},
        CoverageCase{"WidthAtTolerance", [](auto& s) { s.SetWidth(1e-5); }, false, true},
        CoverageCase{"HeightAtTolerance", [](auto& s) { s.SetHeight(1e-5); }, false, true},
        CoverageCase{"WidthAboveTolerance", [](auto& s) { s.SetWidth(2e-5); }, false, false},
        CoverageCase{"NegativeWidth", [](auto& s) { s.SetWidth(-1.0); }, false, true}),
    Orvane::Testing::RowName());

TEST(ShapeMaskTest, Defaults)
{
    const SettingsEffectShapeMask settings;
    EXPECT_EQ(settings.GetShape(), SettingsEffectShapeMask::Ellipse);
    EXPECT_EQ(settings.GetThresholdMode(), 0);
    EXPECT_DOUBLE_EQ(settings.GetX(), 0.5);
    EXPECT_DOUBLE_EQ(settings.GetY(), 0.5);
    EXPECT_DOUBLE_EQ(settings.GetWidth(), 0.5);
    EXPECT_DOUBLE_EQ(settings.GetHeight(), 0.5);
    EXPECT_DOUBLE_EQ(settings.GetThreshold(), 2.0);
    EXPECT_DOUBLE_EQ(settings.GetRotationAngle(), 0.0);
    EXPECT_EQ(settings.GetForeground(), 255);
    EXPECT_EQ(settings.GetBackground(), 0);
    EXPECT_DOUBLE_EQ(settings.GetForegroundTilt(), 0.0);
    EXPECT_DOUBLE_EQ(settings.GetBackgroundTilt(), 0.0);
    EXPECT_FALSE(settings.IsEmpty());
}

struct NormalizerCase
{
    std::string name;
    std::function<void(SettingsEffectShapeMask&)> setUp;
    SettingsEffectShapeMask::Pair frame;
    SettingsEffectShapeMask::Pair point;
    SettingsEffectShapeMask::Pair expected;
};

void PrintTo(const NormalizerCase& row, std::ostream* os)
{
    *os << row.name;
}

class ShapeMaskNormalizerTest : public ::testing::TestWithParam<NormalizerCase>
{
};

TEST_P(ShapeMaskNormalizerTest, MapsToShapeCoordinates)
{
    SettingsEffectShapeMask settings;
    GetParam().setUp(settings);
    const auto result = settings.GetNormalizer(GetParam().frame)(GetParam().point);
    EXPECT_NEAR(result.first, GetParam().expected.first, 1e-12);
    EXPECT_NEAR(result.second, GetParam().expected.second, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShapeMaskNormalizerTest,
    ::testing::Values(
        // Width-only shapes use half of the smaller side times Width: 25 here.
        NormalizerCase{"CircleHalfAxisX", [](auto& s) { s.SetShape(SettingsEffectShapeMask::Circle); }, {200, 100},
                       {125, 50}, {1.0, 0.0}},
        NormalizerCase{"CircleHalfAxisY", [](auto& s) { s.SetShape(SettingsEffectShapeMask::Circle); }, {200, 100},
                       {100, 75}, {0.0, 1.0}},
        NormalizerCase{"CircleTallFrame", [](auto& s) { s.SetShape(SettingsEffectShapeMask::Circle); }, {100, 200},
                       {75, 100}, {1.0, 0.0}},
        NormalizerCase{"SquareIgnoresHeight",
                       [](auto& s) {
                           s.SetShape(SettingsEffectShapeMask::Square);
                           s.SetHeight(0.01);
                       },
                       {200, 100}, {100, 25}, {0.0, -1.0}},
        NormalizerCase{"EllipseAxes", [](auto&) {}, {200, 100}, {150, 25}, {1.0, -1.0}},
        NormalizerCase{"EllipseCentre",
                       [](auto& s) {
                           s.SetX(0.25);
                           s.SetY(0.75);
                       },
                       {200, 100}, {50, 75}, {0.0, 0.0}},
        NormalizerCase{"RotatedQuarterTurn",
                       [](auto& s) {
                           s.SetShape(SettingsEffectShapeMask::Rectangle);
                           s.SetRotationAngle(90.0);
                       },
                       {200, 100}, {110, 50}, {0.0, -10.0 / 25.0}},
        NormalizerCase{"RotatedDownwards",
                       [](auto& s) {
                           s.SetShape(SettingsEffectShapeMask::Rectangle);
                           s.SetRotationAngle(90.0);
                       },
                       {200, 100}, {100, 60}, {10.0 / 50.0, 0.0}}),
    Orvane::Testing::RowName());

TEST(ShapeMaskTest, NormalizerKeepsItsOwnCopies)
{
    SettingsEffectShapeMask settings;
    const auto normalize = settings.GetNormalizer({200, 100});
    settings.SetX(0.0);
    settings.SetWidth(0.1);
    const auto result = normalize({150, 50});
    EXPECT_DOUBLE_EQ(result.first, 1.0);
    EXPECT_DOUBLE_EQ(result.second, 0.0);
}

TEST(ShapeMaskTest, ZeroSizedNormalizerCanBeCalled)
{
    SettingsEffectShapeMask settings;
    settings.SetWidth(0.0);
    const auto result = settings.GetNormalizer({10, 10})({0, 5});
    EXPECT_TRUE(std::isinf(result.first));
    EXPECT_FALSE(settings.IsForegroundOnly());
    EXPECT_TRUE(settings.IsBackgroundOnly());
}

struct ShapeMaskEqualityCase
{
    std::string name;
    std::function<void(SettingsEffectShapeMask&)> change;
    bool equal;
};

void PrintTo(const ShapeMaskEqualityCase& row, std::ostream* os)
{
    *os << row.name;
}

class ShapeMaskEqualityTest : public ::testing::TestWithParam<ShapeMaskEqualityCase>
{
};

TEST_P(ShapeMaskEqualityTest, ComparesWithTolerance)
{
    const SettingsEffectShapeMask a;
    SettingsEffectShapeMask b;
    GetParam().change(b);
    EXPECT_EQ(a == b, GetParam().equal);
    EXPECT_EQ(a != b, !GetParam().equal);
    EXPECT_EQ(a.IsEqualTo(b), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShapeMaskEqualityTest,
    ::testing::Values(
        ShapeMaskEqualityCase{"XAtTolerance", [](auto& s) { s.SetX(0.5 + 1e-5); }, true},
        ShapeMaskEqualityCase{"XBeyondTolerance", [](auto& s) { s.SetX(0.5 + 2e-5); }, false},
        ShapeMaskEqualityCase{"ThresholdBeyondTolerance", [](auto& s) { s.SetThreshold(2.0 - 2e-5); }, false},
        ShapeMaskEqualityCase{"RotationAtTolerance", [](auto& s) { s.SetRotationAngle(1e-5); }, true},
        ShapeMaskEqualityCase{"BackgroundTilt", [](auto& s) { s.SetBackgroundTilt(0.5); }, false},
        ShapeMaskEqualityCase{"Shape", [](auto& s) { s.SetShape(SettingsEffectShapeMask::Circle); }, false},
        ShapeMaskEqualityCase{"ThresholdMode",
                              [](auto& s) { s.SetThresholdMode(SettingsEffectShapeMask::ThresholdByMinSide); },
                              false},
        ShapeMaskEqualityCase{"Foreground", [](auto& s) { s.SetForeground(254); }, false},
        ShapeMaskEqualityCase{"Background", [](auto& s) { s.SetBackground(1); }, false}),
    Orvane::Testing::RowName());

} // namespace
} // namespace Orvane::Proc
