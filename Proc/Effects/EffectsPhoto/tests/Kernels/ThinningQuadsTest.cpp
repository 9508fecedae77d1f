// The band of cells along a face outline that the face thinning resamples.
#include "Proc/Effects/EffectsPhoto/Details/ThinningQuads.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Proc::Details::ThinningQuad;
typedef Proc::Geometry::Point<int> Point;

namespace {

/// A jaw line of 17 points: down the left side, round the chin, up the right.
std::vector<Point> Jaw(int cx, int cy, int radius)
{
    std::vector<Point> points;
    for (int i = 0; i < 17; ++i) {
        const double angle = M_PI - M_PI * i / 16.0;
        points.emplace_back(cx + int(std::lround(radius * std::cos(angle))),
                            cy + int(std::lround(1.2 * radius * std::sin(angle))));
    }
    return points;
}

TEST(ThinningQuadsTest, SeventeenPointsInTheFrameGiveTwoRunsOfEightCells)
{
    const std::vector<Point> jaw = Jaw(100, 60, 50);
    const std::vector<ThinningQuad> quads = Proc::Details::BuildThinningQuads(jaw, 200, 200);
    ASSERT_EQ(quads.size(), 16u);
    // The runs share the chin: the first ends on it, the second starts there,
    // and each run is closed on its end points, which stay unmoved.
    EXPECT_EQ(quads[0].corners[2], jaw[0]);
    EXPECT_EQ(quads[7].corners[3], jaw[8]);
    EXPECT_EQ(quads[8].corners[2], jaw[8]);
    EXPECT_EQ(quads[15].corners[3], jaw[16]);
    for (const ThinningQuad& quad : quads) {
        EXPECT_LE(quad.left, quad.right);
        EXPECT_LE(quad.top, quad.bottom);
        EXPECT_GT(quad.area, 0.0);
    }
}

struct WeightRow
{
    const char* name;
    size_t point;
    double weight;
};

class ThinningWeightTest : public ::testing::TestWithParam<WeightRow>
{};

TEST_P(ThinningWeightTest, TapersFromTheMiddleOfEachRun)
{
    // Points 0 ... 8 form the first run, 8 ... 16 the second.
    const WeightRow& row = GetParam();
    const size_t index = row.point <= 8 ? row.point : row.point - 8;
    EXPECT_NEAR(Proc::Details::ThinningWeight(index, 9), row.weight, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(SeventeenPoints, ThinningWeightTest,
                         ::testing::Values(WeightRow{"First", 0, 0.1}, WeightRow{"MiddleOfTheFirstRun", 4, 1.0},
                                           WeightRow{"Chin", 8, 0.1}, WeightRow{"MiddleOfTheSecondRun", 12, 1.0},
                                           WeightRow{"Last", 16, 0.1}, WeightRow{"Between", 2, 0.6}),
                         Testing::RowName());

TEST(ThinningQuadsTest, AnOutlineLeavingTheFrameIsWarpedPerStretch)
{
    // Points 3 and 4 lie left of the frame: the first half splits into runs
    // 0 ... 2 and 5 ... 8, of two and three cells.
    std::vector<Point> jaw = Jaw(100, 60, 50);
    jaw[3].x = -5;
    jaw[4].x = -9;
    const std::vector<ThinningQuad> quads = Proc::Details::BuildThinningQuads(jaw, 200, 200);
    ASSERT_EQ(quads.size(), 2u + 3u + 8u);
    EXPECT_EQ(quads[1].corners[3], jaw[2]);
    EXPECT_EQ(quads[2].corners[2], jaw[5]);
    for (const ThinningQuad& quad : quads)
        for (const Point& corner : quad.corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, 200);
        }
}

TEST(ThinningQuadsTest, RunsOfFewerThanThreePointsGiveNoCell)
{
    EXPECT_TRUE(Proc::Details::BuildThinningQuads({{10, 10}, {20, 30}, {30, 10}}, 100, 100).empty());
    EXPECT_TRUE(Proc::Details::BuildThinningQuads({}, 100, 100).empty());
}

TEST(ThinningQuadsTest, AnOuterPointBeyondTheEdgeLandsOnIt)
{
    // A wide jaw touching the frame's sides: the outer line would leave it.
    const std::vector<Point> jaw = Jaw(50, 10, 49);
    for (const ThinningQuad& quad : Proc::Details::BuildThinningQuads(jaw, 100, 100))
        for (const Point& corner : quad.corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, 100);
            EXPECT_LE(corner.y, 100);
        }
}

TEST(ThinningQuadsTest, AParallelogramCellMovesItsFirstCornerOnePixel)
{
    ThinningQuad quad;
    quad.corners = {Point(10, 10), Point(20, 10), Point(12, 20), Point(22, 20)};
    quad.Measure();
    quad.Prepare();
    EXPECT_EQ(quad.corners[0], Point(1, 0));
    EXPECT_EQ(quad.corners[1], Point(10, 0));
    EXPECT_EQ(quad.k[6], 1);
    EXPECT_DOUBLE_EQ(quad.area, 45.0 + 50.0);
}

TEST(ThinningQuadsTest, TheInverseFindsTheBilinearCoordinates)
{
    ThinningQuad quad;
    quad.corners = {Point(0, 0), Point(10, 0), Point(0, 10), Point(14, 12)};
    quad.Measure();
    quad.Prepare();
    for (double u : {0.0, 0.25, 0.5, 1.0})
        for (double v : {0.0, 0.5, 1.0}) {
            const double x = quad.corners[0].x + quad.k[3] * u + quad.k[2] * v + quad.k[6] * u * v;
            const double y = quad.corners[0].y + quad.k[5] * u + quad.k[4] * v + quad.k[7] * u * v;
            if (x != std::round(x) || y != std::round(y))
                continue;
            const auto uv = quad.InverseBilinear(int(x), int(y));
            ASSERT_TRUE(uv);
            EXPECT_NEAR(uv->first, u, 1e-9) << x << ", " << y;
            EXPECT_NEAR(uv->second, v, 1e-9) << x << ", " << y;
        }
}

TEST(ThinningQuadsTest, ThinningSamplesFromFurtherOutAndKeepsTheEdgesInPlace)
{
    ThinningQuad quad;
    quad.corners = {Point(0, 0), Point(20, 0), Point(0, 20), Point(22, 20)};
    quad.Measure();
    quad.Prepare();
    // Inside, a positive strength takes the content from farther out (a
    // larger v); the inner and outer lines map onto themselves.
    const std::pair<float, float> inside = quad.Remap(10, 5, 1.0);
    EXPECT_GT(inside.second, 5.0f);
    EXPECT_EQ(quad.Remap(10, 0, 1.0), std::make_pair(10.0f, 0.0f));
    EXPECT_EQ(quad.Remap(5, 20, 1.0), std::make_pair(5.0f, 20.0f));
    // Outside the cell the pixel keeps its own place.
    EXPECT_EQ(quad.Remap(40, 5, 1.0), std::make_pair(40.0f, 5.0f));
    EXPECT_FALSE(quad.Contains(40, 5));
    EXPECT_TRUE(quad.Contains(10, 5));
}

} // namespace
