#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IntToIntMapping.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/MapPointFix.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct MappingRow
{
    const char* name;
    int firstStart, firstEnd, secondStart, secondEnd;
    std::vector<std::pair<int, int>> forward;
    std::vector<std::pair<int, int>> backward;
};

class IntToIntMappingTest : public ::testing::TestWithParam<MappingRow>
{};

TEST_P(IntToIntMappingTest, MapsBothWays)
{
    const MappingRow& row = GetParam();
    const IntToIntMapping mapping(row.firstStart, row.firstEnd, row.secondStart, row.secondEnd);
    for (const auto& [value, expected] : row.forward)
        EXPECT_EQ(mapping.GetForward(value), expected) << "forward " << value;
    for (const auto& [value, expected] : row.backward)
        EXPECT_EQ(mapping.GetBackward(value), expected) << "backward " << value;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, IntToIntMappingTest,
    ::testing::Values(
        // A slider onto a threshold that runs downward, the first range short.
        MappingRow{"SliderOntoFallingThreshold",
                   1,
                   100,
                   255,
                   1,
                   {{1, 255}, {2, 250}, {50, 127}, {100, 1}, {0, 255}, {101, 1}},
                   {{128, 50}, {255, 1}, {1, 100}}},
        MappingRow{"ShortFirstRange",
                   0,
                   10,
                   0,
                   100,
                   {{5, 59}, {-3, 0}, {12, 100}, {0, 0}, {10, 100}},
                   {{50, 5}, {55, 5}, {100, 10}, {0, 0}}},
        MappingRow{"LongFirstRange", 0, 100, 0, 10, {{55, 5}, {100, 10}, {0, 0}}, {{5, 59}, {0, 0}, {10, 100}}},
        MappingRow{"DownwardFirstRange", 100, 0, 0, 10, {{100, 0}, {0, 10}, {150, 0}, {-5, 10}}, {{0, 100}, {10, 0}}},
        MappingRow{"EqualLengths", 0, 10, 20, 30, {{0, 20}, {3, 23}, {10, 30}}, {{20, 0}, {27, 7}, {30, 10}}},
        MappingRow{"EmptyRanges", 5, 5, 7, 7, {{5, 7}, {-100, 7}, {100, 7}}, {{7, 5}, {0, 5}, {100, 5}}}),
    Testing::RowName());

TEST(IntToIntMappingTest, ForwardThenBackwardReturnsEveryStepOfTheShortRange)
{
    const IntToIntMapping mapping(1, 100, 255, 1);
    for (int value = 1; value <= 100; ++value)
        EXPECT_EQ(mapping.GetBackward(mapping.GetForward(value)), value) << value;
}

// Lengths whose product passes 2^31: in 32 bits the middle of the table came
// out negative.
TEST(IntToIntMappingTest, LongRangesKeepTheirProportions)
{
    const IntToIntMapping mapping(0, 100000, 0, 50000);
    EXPECT_EQ(mapping.GetForward(50000), 25000);
    EXPECT_EQ(mapping.GetForward(99998), 49999);
    EXPECT_EQ(mapping.GetBackward(25000), 50001);
    EXPECT_EQ(mapping.GetBackward(50000), 100000);
}

TEST(IntToIntMappingTest, IsACopyableValue)
{
    IntToIntMapping copy(0, 1, 0, 1);
    {
        const IntToIntMapping original(0, 10, 0, 100);
        copy = original;
    }
    EXPECT_EQ(copy.GetForward(5), 59);
    EXPECT_EQ(IntToIntMapping(copy).GetBackward(55), 5);
}

TEST(MapPointFixTest, NoShiftUnlessZoomedIn)
{
    const QPointF reference(10, 10);
    for (const double scale : {0.5, 1.0}) {
        const QTransform view = QTransform::fromScale(scale, scale).translate(3, 4);
        for (const QPointF point : {QPointF(20, 20), QPointF(5, 5), QPointF(20, 5)}) {
            EXPECT_EQ(GetPointPositionFix(reference, view, point), QPointF(0, 0));
            EXPECT_EQ(FixMapPointHack(reference, view, point), view.map(point));
        }
    }
}

TEST(MapPointFixTest, ZoomedInShiftsPointsBeyondTheReferenceByOneUnit)
{
    const QPointF reference(10, 10);
    const QTransform view = QTransform::fromScale(2, 2);
    EXPECT_EQ(GetPointPositionFix(reference, view, QPointF(12, 15)), QPointF(1, 1));
    EXPECT_EQ(FixMapPointHack(reference, view, QPointF(12, 15)), QPointF(25, 31));
    EXPECT_EQ(GetPointPositionFix(reference, view, QPointF(12, 10)), QPointF(1, 0)) << "on the line: no shift";
    EXPECT_EQ(FixMapPointHack(reference, view, QPointF(5, 15)), QPointF(10, 31));
    EXPECT_EQ(FixMapPointHack(reference, view, QPointF(5, 5)), QPointF(10, 10));
}

} // namespace
