// The ellipse and the warp of the eye widening.
#include "Proc/Effects/EffectsPhoto/Details/EyeGeometry.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Proc::Details::EyeEllipse;
using Proc::Details::EyeWarpProfile;
typedef Proc::Geometry::Point<int> Point;

namespace {

/// Corners at (0, 0) and (40, 0), lids at x 13 and 27 with half height h.
std::vector<Point> Eye(int h)
{
    return {{0, 0}, {13, -h}, {27, -h}, {40, 0}, {27, h}, {13, h}};
}

TEST(EyeGeometryTest, FitsTheCentreAxesAndDirectionOfAnEye)
{
    const std::optional<EyeEllipse> ellipse = Proc::Details::FitEyeEllipse(Eye(6));
    ASSERT_TRUE(ellipse);
    EXPECT_FLOAT_EQ(ellipse->cx, 20.0f);
    EXPECT_FLOAT_EQ(ellipse->cy, 0.0f);
    EXPECT_FLOAT_EQ(ellipse->a, 20.0f);
    EXPECT_FLOAT_EQ(ellipse->cosine, 1.0f);
    EXPECT_FLOAT_EQ(ellipse->sine, 0.0f);
    // Every lid point at u = +-7 of a = 20: b = 6 / sqrt(1 - 49/400).
    EXPECT_NEAR(ellipse->b, 6.0 / std::sqrt(1.0 - 49.0 / 400.0), 1e-5);
}

struct FitRow
{
    const char* name;
    std::vector<Point> contour;
    std::optional<float> b;
};

class EyeFitTest : public ::testing::TestWithParam<FitRow>
{};

TEST_P(EyeFitTest, FitsOrSkipsTheEye)
{
    const FitRow& row = GetParam();
    const std::optional<EyeEllipse> ellipse = Proc::Details::FitEyeEllipse(row.contour);
    ASSERT_EQ(ellipse.has_value(), row.b.has_value());
    if (ellipse)
        EXPECT_NEAR(ellipse->b, *row.b, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Contours, EyeFitTest,
    ::testing::Values(FitRow{"UnderFourPoints", {{0, 0}, {5, -3}, {10, 0}}, std::nullopt},
                      FitRow{"CornersTogether", {{4, 4}, {5, -3}, {6, 3}, {4, 4}}, std::nullopt},
                      FitRow{"HighLidsGiveBEqualToA", Eye(40), 20.0f},
                      FitRow{"NoCountableLidPointsGiveBEqualToA", {{0, 0}, {-1, 1}, {41, 2}, {40, 0}}, 20.0f},
                      // A lid point behind the far corner (u <= -a) tells nothing.
                      FitRow{"LidBeyondTheCornerStaysOut", {{0, 0}, {-3, -5}, {20, -6}, {40, 0}}, 6.0f},
                      FitRow{"LidAtTheCornerStaysOut", {{0, 0}, {40, -5}, {20, -6}, {40, 0}}, 6.0f}),
    Testing::RowName());

struct FactorRow
{
    const char* name;
    float a;
    float b;
    double strength;
    float across;
};

class EyeFactorTest : public ::testing::TestWithParam<FactorRow>
{};

TEST_P(EyeFactorTest, HoldsTwoBOverABetweenSixAndEightTenths)
{
    const FactorRow& row = GetParam();
    EXPECT_FLOAT_EQ(Proc::Details::EyeAcrossFactor(row.a, row.b, row.strength), row.across);
}

INSTANTIATE_TEST_SUITE_P(Axes, EyeFactorTest,
                         ::testing::Values(FactorRow{"FlatEyeTakesSixTenths", 20.0f, 5.0f, 1.0, 0.6f},
                                           FactorRow{"JustUnderSixTenths", 20.0f, 5.9f, 1.0, 0.6f},
                                           FactorRow{"InBetween", 20.0f, 7.0f, 1.0, 0.7f},
                                           FactorRow{"RoundEyeTakesEightTenths", 20.0f, 20.0f, 1.0, 0.8f},
                                           FactorRow{"JustOverEightTenths", 20.0f, 8.1f, 1.0, 0.8f},
                                           FactorRow{"HalfStrength", 20.0f, 5.0f, 0.5, 0.8f},
                                           FactorRow{"NoStrength", 20.0f, 5.0f, 0.0, 1.0f}),
                         Testing::RowName());

TEST(EyeGeometryTest, TheWarpMagnifiesInsideAndLeavesTheOutsideFromThreeAxes)
{
    EyeEllipse ellipse;
    ellipse.cx = 50.0f;
    ellipse.cy = 40.0f;
    ellipse.a = 10.0f;
    ellipse.b = 5.0f;
    EyeWarpProfile along;
    along.innerFactor = 0.8f;
    EyeWarpProfile across;
    across.innerFactor = 0.6f;
    // Inside, a pixel samples nearer to the centre: the eye grows.
    const std::pair<float, float> inside = Proc::Details::EyeWarpPosition(ellipse, along, across, 50, 43);
    EXPECT_FLOAT_EQ(inside.first, 50.0f);
    EXPECT_FLOAT_EQ(inside.second, 40.0f + 3.0f * 0.6f);
    // At three axes and beyond nothing moves.
    const std::pair<float, float> atThree = Proc::Details::EyeWarpPosition(ellipse, along, across, 80, 40);
    EXPECT_NEAR(atThree.first, 80.0f, 1e-4);
    EXPECT_NEAR(atThree.second, 40.0f, 1e-4);
    EXPECT_EQ(Proc::Details::EyeWarpPosition(ellipse, along, across, 81, 40), std::make_pair(81.0f, 40.0f));
    EXPECT_EQ(Proc::Details::EyeWarpPosition(ellipse, along, across, 50, 56), std::make_pair(50.0f, 56.0f));
    // Factors of 1 (strength 0) leave every pixel in place.
    const std::pair<float, float> still =
        Proc::Details::EyeWarpPosition(ellipse, EyeWarpProfile(), EyeWarpProfile(), 53, 42);
    EXPECT_NEAR(still.first, 53.0f, 1e-4);
    EXPECT_NEAR(still.second, 42.0f, 1e-4);
}

TEST(EyeGeometryTest, TheRectangleIsCutToTheFrame)
{
    EyeEllipse ellipse;
    ellipse.cx = 5.0f;
    ellipse.cy = 95.0f;
    ellipse.a = 10.0f;
    ellipse.b = 4.0f;
    const Proc::Details::EyeWarpRect rect = Proc::Details::EyeWarpRectangle(ellipse, 100, 100);
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.y, 83);
    EXPECT_EQ(rect.width, 36);
    EXPECT_EQ(rect.height, 17);
}

} // namespace
