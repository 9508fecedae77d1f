#include "Proc/Effects/Interfaces/SmoothContour.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Orvane;

namespace {

using P = Proc::Geometry::Point<int>;
using Points = std::vector<P>;

struct SmoothCase
{
    const char* name;
    Points contour;
    Conf::FrameInfo frame;
    int level;
    bool closed;
    Points expected;
};

void PrintTo(const SmoothCase& c, std::ostream* os)
{
    *os << c.name;
}

class SmoothContourTest : public ::testing::TestWithParam<SmoothCase>
{};

TEST_P(SmoothContourTest, GivesExpectedOutline)
{
    const SmoothCase& c = GetParam();
    EXPECT_EQ(Proc::SmoothContour(c.contour, c.frame, c.level, c.closed), c.expected);
}

Points LeftBorderOutline()
{
    Points points;
    for (int y = 10; y <= 20; ++y)
        points.emplace_back(0, y);
    points.insert(points.end(), {{10, 25}, {20, 15}, {10, 5}});
    return points;
}

const Conf::FrameInfo kFrame(100, 100);

INSTANTIATE_TEST_SUITE_P(
    Examples, SmoothContourTest,
    ::testing::Values(
        SmoothCase{"ClosedSquare",
                   {{10, 10}, {30, 10}, {30, 30}, {10, 30}},
                   kFrame,
                   1,
                   true,
                   {{11, 12},
                    {13, 10},
                    {27, 10},
                    {29, 11},
                    {30, 13},
                    {30, 25},
                    {28, 28},
                    {25, 30},
                    {15, 30},
                    {12, 28},
                    {10, 25},
                    {10, 15}}},
        SmoothCase{
            "OpenLine", {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {20, 10}}, kFrame, 1, false, {{10, 10}, {17, 10}}},
        SmoothCase{"LevelZeroKeepsEveryPoint",
                   {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {20, 10}},
                   kFrame,
                   0,
                   false,
                   {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {20, 10}}},
        SmoothCase{"Empty", {}, kFrame, 3, true, {}}, SmoothCase{"OnePoint", {{5, 5}}, kFrame, 3, true, {{5, 5}}},
        SmoothCase{"TwoPoints", {{5, 5}, {50, 60}}, kFrame, 3, false, {{5, 5}, {50, 60}}},
        SmoothCase{
            "BorderPixelsOnly", {{0, 5}, {0, 6}, {1, 0}, {0, 5}}, kFrame, 2, true, {{0, 5}, {0, 6}, {1, 0}, {0, 5}}},
        SmoothCase{"BorderPixelsOnlyOpen", {{0, 5}, {0, 6}, {1, 0}}, kFrame, 2, false, {{0, 5}, {0, 6}, {1, 0}}},
        SmoothCase{"OneBorderPixel", {{0, 5}}, kFrame, 2, false, {{0, 5}}},
        // Coincident points have no length to resample along: a copy.
        SmoothCase{
            "CoincidentClosed", {{7, 7}, {7, 7}, {7, 7}, {7, 7}}, kFrame, 4, true, {{7, 7}, {7, 7}, {7, 7}, {7, 7}}},
        SmoothCase{"CoincidentOpen", {{7, 7}, {7, 7}, {7, 7}}, kFrame, 1, false, {{7, 7}, {7, 7}, {7, 7}}}),
    Testing::RowName());

TEST(SmoothContourTest, ClosedOutlineTouchingBorderOnceIsSmoothedAsOneOpenPiece)
{
    const Points result =
        Proc::SmoothContour({{0, 20}, {10, 10}, {20, 10}, {30, 20}, {20, 30}, {10, 30}}, kFrame, 1, true);
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.front(), P(2, 18));
    EXPECT_EQ(result.back(), P(7, 27));
    for (const P& p : result) {
        EXPECT_NE(p.x, 0);
        EXPECT_NE(p.y, 0);
    }
}

TEST(SmoothContourTest, RunAlongBorderKeepsEachPixelOnce)
{
    const Points result = Proc::SmoothContour(LeftBorderOutline(), kFrame, 1, true);
    for (int y = 10; y <= 20; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(std::count(result.begin(), result.end(), P(0, y)), 1);
    }
    // The border run leads the result, in order.
    ASSERT_GE(result.size(), 11u);
    for (int y = 10; y <= 20; ++y)
        EXPECT_EQ(result[y - 10], P(0, y));
    // Away from the border the outline was smoothed: no other point on the border.
    EXPECT_EQ(std::count_if(result.begin(), result.end(), [](const P& p) { return p.x == 0; }), 11);
}

TEST(SmoothContourTest, NegativeLevelReturnsInput)
{
    const Points square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    EXPECT_EQ(Proc::SmoothContour(square, kFrame, -3, true), square);
}

} // namespace
