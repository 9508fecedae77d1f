#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using Orvane::PhotoCore::ROI;
using Orvane::PhotoCore::UniteRect;

namespace {

struct UniteRow
{
    const char* name;
    ROI rect;
    ROI other;
    ROI united;
};

class UniteRectCases : public testing::TestWithParam<UniteRow>
{};

TEST_P(UniteRectCases, GrowsTheFirstToTheBoundingRectangle)
{
    ROI rect = GetParam().rect;
    ROI& result = UniteRect(rect, GetParam().other);
    EXPECT_EQ(&result, &rect);
    EXPECT_EQ(rect, GetParam().united);
}

// The engine gathers rectangles from this one; its right and bottom edges are
// -536870913.
constexpr ROI kGatherStart(536870911, 536870911, -1073741824, -1073741824);

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, UniteRectCases,
    testing::Values(UniteRow{"Overlapping", ROI(0, 0, 10, 10), ROI(5, 5, 10, 10), ROI(0, 0, 15, 15)},
                    UniteRow{"SizeZeroStillExtends", ROI(0, 0, 10, 10), ROI(20, 20, 0, 0), ROI(0, 0, 20, 20)},
                    UniteRow{"NegativeWidthCountsOnlyItsEdges", ROI(10, 0, -5, 5), ROI(0, 0, 1, 1), ROI(0, 0, 5, 5)},
                    UniteRow{"StartGivesTheFirstRectangle", kGatherStart, ROI(3, 4, 100, 50), ROI(3, 4, 100, 50)},
                    UniteRow{"StartGivesANegativeFirstRectangle", kGatherStart, ROI(-10, -10, 20, 20),
                             ROI(-10, -10, 20, 20)},
                    UniteRow{"AnEdgeBeyond32BitsStillGivesTheSize", ROI(2147483000, 0, 647, 1),
                             ROI(2147483000, 0, 700, 1), ROI(2147483000, 0, 700, 1)}),
    Orvane::Testing::RowName());

} // namespace
