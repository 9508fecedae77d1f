#include "Applications/PhotoCore/CoreSettings/MaxFrameNumber.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct FrameRow
{
    const char* name;
    unsigned int a;
    unsigned int b;
    unsigned int expected;
};

class MaxFrameNumber : public testing::TestWithParam<FrameRow>
{};

// 4294967295 stands for no frame and never wins over a frame.
TEST_P(MaxFrameNumber, IsTheLargerFrameInUse)
{
    EXPECT_EQ(PhotoCore::MaxFrameNumber(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, MaxFrameNumber,
                         testing::Values(FrameRow{"NoneThenZero", 4294967295u, 0, 0},
                                         FrameRow{"SevenThenNone", 7, 4294967295u, 7},
                                         FrameRow{"ThreeThenFive", 3, 5, 5}, FrameRow{"FiveThenThree", 5, 3, 5},
                                         FrameRow{"BothNone", 4294967295u, 4294967295u, 4294967295u},
                                         FrameRow{"BothZero", 0, 0, 0},
                                         FrameRow{"LargestFrame", 4294967294u, 1, 4294967294u}),
                         Testing::RowName());

} // namespace
