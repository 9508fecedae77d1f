#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct BorderRow
{
    const char* name;
    std::string text;
    int shape;
};

class BorderShapeNames : public testing::TestWithParam<BorderRow>
{};

TEST_P(BorderShapeNames, MapBothWays)
{
    EXPECT_EQ(PhotoCore::SerializeNames::GetBorderShape(GetParam().text), GetParam().shape);
    const std::string* name = PhotoCore::SerializeNames::GetBorderShapeName(GetParam().shape);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, BorderShapeNames,
                         testing::Values(BorderRow{"Border2D", "Border2D", 0},
                                         BorderRow{"BorderDouble", "BorderDouble", 1},
                                         BorderRow{"BorderSimple", "BorderSimple", 2}, BorderRow{"Corner", "Corner", 3},
                                         BorderRow{"Polaroid", "Polaroid", 4},
                                         BorderRow{"PostageStamp", "PostageStamp", 5}, BorderRow{"Rect", "Rect", 6},
                                         BorderRow{"RectDouble", "RectDouble", 7},
                                         BorderRow{"RectDoubleCrossed", "RectDoubleCrossed", 8}),
                         Testing::RowName());

TEST(BorderShapeNames, NamesMatchWholeAndByCase)
{
    for (const std::string name : {"", "Rec", "RectD", "rect", "RectDoubleCrossedX", " Rect"})
        EXPECT_FALSE(PhotoCore::SerializeNames::GetBorderShape(name)) << name;
    EXPECT_EQ(PhotoCore::SerializeNames::GetBorderShapeName(9), nullptr);
    EXPECT_EQ(PhotoCore::SerializeNames::GetBorderShapeName(-1), nullptr);
}

} // namespace
