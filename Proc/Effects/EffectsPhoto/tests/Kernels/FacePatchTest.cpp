// The patch that the face retoucher cuts around a face.
#include "Proc/Effects/EffectsPhoto/Details/FacePatch.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Orvane;
using Proc::Details::PatchRect;

namespace Orvane::Proc::Details {

void PrintTo(const PatchRect& rect, std::ostream* os)
{
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

} // namespace Orvane::Proc::Details

namespace {

struct PatchRow
{
    const char* name;
    int32_t x0;
    int32_t y0;
    int32_t x1;
    int32_t y1;
    uint32_t width;
    uint32_t height;
    std::optional<PatchRect> expected;
};

class FacePatchTest : public ::testing::TestWithParam<PatchRow>
{};

TEST_P(FacePatchTest, WidensTheFaceWithinTheFrame)
{
    const PatchRow& row = GetParam();
    EXPECT_EQ(Proc::Details::ExpandFaceRect(row.x0, row.y0, row.x1, row.y1, row.width, row.height), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FacePatchTest,
    ::testing::Values(PatchRow{"SquareFace", 200, 200, 300, 300, 1000, 800, PatchRect{170, 170, 160, 160}},
                      // Margins 30 (30.3) and 15 (15.3) reach past the top-left corner; the
                      // width 141 is made even.
                      PatchRow{"WideFaceNearTheCorner", 10, 10, 111, 61, 1000, 800, PatchRect{0, 0, 140, 76}},
                      // 0.3 x 5 = 1.5 goes away from zero.
                      PatchRow{"HalfAMarginRoundsUp", 100, 100, 105, 105, 1000, 800, PatchRect{98, 98, 8, 8}},
                      PatchRow{"PastTheRightAndBottomBorders", 900, 700, 1100, 900, 1000, 800,
                               PatchRect{870, 670, 130, 130}},
                      PatchRow{"WhollyLeftOfTheFrame", -50, 10, -10, 50, 1000, 800, std::nullopt},
                      PatchRow{"WhollyBelowTheFrame", 10, 900, 50, 950, 1000, 800, std::nullopt},
                      PatchRow{"Inverted", 300, 300, 200, 200, 1000, 800, std::nullopt},
                      // One pixel wide at the right border: a patch of no width.
                      PatchRow{"NoWidthLeft", 999, 10, 1000, 20, 1000, 800, std::nullopt}),
    Orvane::Testing::RowName());

} // namespace
