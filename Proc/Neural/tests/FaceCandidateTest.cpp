#include "Proc/Neural/FaceCandidate.h"

#include <gtest/gtest.h>

using namespace Orvane::Proc::Neural;

namespace {

FaceCandidate Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double score, int64_t index = 0)
{
    FaceCandidate c;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.score = score;
    c.index = index;
    return c;
}

FaceCandidate RealBox(double x1, double y1, double x2, double y2)
{
    FaceCandidate c;
    c.rx1 = x1;
    c.ry1 = y1;
    c.rx2 = x2;
    c.ry2 = y2;
    return c;
}

std::vector<double> Scores(const std::vector<FaceCandidate>& list)
{
    std::vector<double> scores;
    for (const FaceCandidate& c : list)
        scores.push_back(c.score);
    return scores;
}

} // namespace

TEST(FaceCandidateTest, SuppressionKeepsTheStrongestFirst)
{
    const std::vector<FaceCandidate> list = {Box(0, 0, 10, 10, 0.7, 0), Box(100, 100, 110, 110, 0.9, 1),
                                             Box(1, 0, 11, 10, 0.8, 2)};
    EXPECT_EQ((std::vector<double>{0.9, 0.8}),
              Scores(FaceCandidate::Suppress(list, 0.5f, FaceCandidate::Overlap::Union)));
}

TEST(FaceCandidateTest, AnOverlapOfExactlyTheThresholdIsSuppressed)
{
    // Intersection 50 over union 150 (one third); 50 over 100 is one half.
    const std::vector<FaceCandidate> list = {Box(0, 0, 10, 10, 0.9, 0), Box(5, 0, 15, 10, 0.8, 1)};
    EXPECT_EQ(2u, FaceCandidate::Suppress(list, 0.34f, FaceCandidate::Overlap::Union).size());
    EXPECT_EQ(1u, FaceCandidate::Suppress(list, 1.0f / 3.0f, FaceCandidate::Overlap::Union).size());
    EXPECT_EQ(1u, FaceCandidate::Suppress(list, 0.5f, FaceCandidate::Overlap::Minimum).size());
    EXPECT_EQ(2u, FaceCandidate::Suppress(list, 0.51f, FaceCandidate::Overlap::Minimum).size());
}

TEST(FaceCandidateTest, MinimumModeSuppressesABoxInsideAStrongerOne)
{
    // Union ratio 4 / 100, minimum ratio 1.
    const std::vector<FaceCandidate> list = {Box(0, 0, 10, 10, 0.9, 0), Box(2, 2, 4, 4, 0.8, 1)};
    EXPECT_EQ(2u, FaceCandidate::Suppress(list, 0.7f, FaceCandidate::Overlap::Union).size());
    EXPECT_EQ(1u, FaceCandidate::Suppress(list, 0.7f, FaceCandidate::Overlap::Minimum).size());
}

TEST(FaceCandidateTest, OffsetsMoveEdgesInUnitsOfTheInclusiveBoxSize)
{
    FaceCandidate c = Box(10, 20, 19, 39, 1.0);
    c.rx1 = 0.1; // left
    c.ry1 = -0.1; // top
    c.rx2 = 0.2; // right
    c.ry2 = 0.5; // bottom
    c.CorrectByOffsets();
    EXPECT_DOUBLE_EQ(11.0, c.rx1);
    EXPECT_DOUBLE_EQ(18.0, c.ry1);
    EXPECT_DOUBLE_EQ(21.0, c.rx2);
    EXPECT_DOUBLE_EQ(49.0, c.ry2);
}

TEST(FaceCandidateTest, SquaringGrowsToTheLargerSideAroundTheCentre)
{
    FaceCandidate c = RealBox(10, 10, 20, 40);
    c.SquareOnLargerSide();
    EXPECT_DOUBLE_EQ(0.0, c.rx1);
    EXPECT_DOUBLE_EQ(10.0, c.ry1);
    EXPECT_DOUBLE_EQ(30.0, c.rx2);
    EXPECT_DOUBLE_EQ(40.0, c.ry2);
}

TEST(FaceCandidateTest, ClippingKeepsBoxesInsideAndShrinksToASquare)
{
    FaceCandidate right = RealBox(90, 10, 120, 40); // reaches past a 100-wide frame
    ASSERT_TRUE(right.ClipToSquare(100, 100));
    EXPECT_DOUBLE_EQ(90.0, right.rx1);
    EXPECT_DOUBLE_EQ(100.0, right.rx2);
    EXPECT_DOUBLE_EQ(20.0, right.ry1);
    EXPECT_DOUBLE_EQ(30.0, right.ry2);

    FaceCandidate edge = RealBox(-5, -5, 100, 100); // ends exactly at the frame's edge
    ASSERT_TRUE(edge.ClipToSquare(100, 100));
    EXPECT_DOUBLE_EQ(0.0, edge.rx1);
    EXPECT_DOUBLE_EQ(100.0, edge.rx2);

    FaceCandidate outside = RealBox(150, 10, 170, 30);
    EXPECT_FALSE(outside.ClipToSquare(100, 100));
    FaceCandidate inverted = RealBox(50, 50, 40, 60);
    EXPECT_FALSE(inverted.ClipToSquare(100, 100));
}

TEST(FaceCandidateTest, MergingAveragesBoxesCoveredMoreThanHalfByAnEarlierOne)
{
    const std::vector<FaceCandidate> list = {RealBox(0, 0, 10, 10), RealBox(1, 1, 11, 11), RealBox(50, 50, 60, 60),
                                             RealBox(2, 2, 13, 13)};
    const auto rects = FaceCandidate::Merge(list, 1.0);
    ASSERT_EQ(2u, rects.size());
    // (0 + 1 + 2) / 3 and (10 + 11 + 13) / 3 = 11.33, truncated.
    EXPECT_EQ(1, rects[0].first.x);
    EXPECT_EQ(1, rects[0].first.y);
    EXPECT_EQ(11, rects[0].second.x);
    EXPECT_EQ(11, rects[0].second.y);
    EXPECT_EQ(50, rects[1].first.x);
    EXPECT_EQ(60, rects[1].second.y);
}

TEST(FaceCandidateTest, ALaterBoxCoveredHalfOrLessOpensItsOwnGroup)
{
    // The small later box is covered wholly by the first; the large later
    // box is covered by a quarter only, though it covers all of the first.
    const std::vector<FaceCandidate> covered = {RealBox(0, 0, 10, 10), RealBox(2, 2, 6, 6)};
    EXPECT_EQ(1u, FaceCandidate::Merge(covered, 1.0).size());
    const std::vector<FaceCandidate> covering = {RealBox(0, 0, 10, 10), RealBox(0, 0, 20, 20)};
    EXPECT_EQ(2u, FaceCandidate::Merge(covering, 1.0).size());
}

TEST(FaceCandidateTest, MergingScalesAndTruncatesTowardZero)
{
    const auto rects = FaceCandidate::Merge({RealBox(10.9, 20.5, 50.1, 60.0)}, 6.25);
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(68, rects[0].first.x); // 68.125
    EXPECT_EQ(128, rects[0].first.y); // 128.125
    EXPECT_EQ(313, rects[0].second.x); // 313.125
    EXPECT_EQ(375, rects[0].second.y);
}
