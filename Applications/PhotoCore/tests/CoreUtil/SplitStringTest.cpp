#include "Applications/PhotoCore/CoreUtil/SplitString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

struct SplitRow
{
    const char* name;
    std::string text;
    const char* delimiter;
    std::vector<std::string> pieces;
};

class SplitStringTest : public testing::TestWithParam<SplitRow>
{
};

TEST_P(SplitStringTest, CutsAtEveryWholeDelimiter)
{
    const SplitRow& row = GetParam();
    // The range may hold NUL bytes and need not end in one.
    const std::vector<char> range(row.text.begin(), row.text.end());
    EXPECT_EQ(PhotoCore::SplitString(range.data(), range.data() + range.size(), row.delimiter), row.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SplitStringTest,
    testing::Values(SplitRow{"EmptyPieceInside", "a,,b", ",", {"a", "", "b"}},
                    SplitRow{"NoEmptyLastPiece", "a,b,", ",", {"a", "b"}},
                    SplitRow{"EmptyFirstPiece", ",a", ",", {"", "a"}},
                    SplitRow{"NoDelimiter", "abc", ",", {"abc"}}, SplitRow{"EmptyText", "", ",", {}},
                    SplitRow{"OnlyTheDelimiter", ",", ",", {""}},
                    SplitRow{"CodecParameters", "mjpeg.quality.90", ".", {"mjpeg", "quality", "90"}},
                    SplitRow{"LongerDelimiter", "a::b:c::", "::", {"a", "b:c"}},
                    SplitRow{"RestShorterThanTheDelimiter", "ab:", "::", {"ab:"}},
                    SplitRow{"EmbeddedNul", std::string("a\0b,c", 5), ",", {std::string("a\0b", 3), "c"}},
                    // An empty delimiter matches nowhere rather than forever.
                    SplitRow{"EmptyDelimiter", "abc", "", {"abc"}}),
    [](const testing::TestParamInfo<SplitRow>& info) { return info.param.name; });

} // namespace
