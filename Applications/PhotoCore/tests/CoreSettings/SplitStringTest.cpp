#include "Applications/PhotoCore/CoreSettings/SplitString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::PhotoCore::SplitString;

namespace {

struct SplitRow
{
    const char* name;
    std::string text;
    const char* delimiter;
    std::vector<std::string> pieces;
};

class SplitStringCases : public testing::TestWithParam<SplitRow>
{
};

TEST_P(SplitStringCases, CutsAtEveryWholeDelimiter)
{
    const std::string& text = GetParam().text;
    EXPECT_EQ(SplitString(text.data(), text.data() + text.size(), GetParam().delimiter), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SplitStringCases,
    testing::Values(SplitRow{"EmptyPieceBetweenDelimitersIsKept", "a,,b", ",", {"a", "", "b"}},
                    SplitRow{"TrailingDelimiterAddsNoPiece", "a,b,", ",", {"a", "b"}},
                    SplitRow{"LeadingDelimiterGivesAnEmptyFirstPiece", ",a", ",", {"", "a"}},
                    SplitRow{"LoneDelimiterGivesOneEmptyPiece", ",", ",", {""}},
                    SplitRow{"NoDelimiterGivesTheWholeText", "abc", ",", {"abc"}},
                    SplitRow{"EmptyTextGivesNoPiece", "", ",", {}},
                    SplitRow{"DelimiterMatchesWhole", "a::b:c", "::", {"a", "b:c"}},
                    SplitRow{"RestShorterThanTheDelimiterIsOnePiece", "a:", "::", {"a:"}},
                    SplitRow{"EmptyDelimiterDoesNotCut", "a,b", "", {"a,b"}},
                    SplitRow{"CodecParameterName", "Exif.Image.Artist", ".", {"Exif", "Image", "Artist"}},
                    SplitRow{"EmbeddedNulIsText", std::string("a\0b,c", 5), ",", {std::string("a\0b", 3), "c"}}),
    [](const testing::TestParamInfo<SplitRow>& info) { return info.param.name; });

TEST(SplitString, ReadsOnlyTheGivenRange)
{
    const char text[] = "1,2,3,4";
    EXPECT_EQ(SplitString(text + 2, text + 5, ","), (std::vector<std::string>{"2", "3"}));
}

} // namespace
