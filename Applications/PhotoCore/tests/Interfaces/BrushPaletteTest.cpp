// The palette that shows each role of a mask index in its colour.
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;

namespace {

struct PaletteRow
{
    const char* name;
    unsigned char index;
    Proc::Color color;
};

class BrushPalette : public testing::TestWithParam<PaletteRow>
{};

TEST_P(BrushPalette, ShowsTheIndexInItsColour)
{
    const auto& palette = IPhotoCoreBrush::GetPalette();
    ASSERT_EQ(palette.count(GetParam().index), 1u);
    EXPECT_EQ(palette.at(GetParam().index), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, BrushPalette,
    testing::Values(
        PaletteRow{"TransparentIndex", IPhotoCoreBrush::INDEX_TRANSPARENT, Proc::Color(0, 0, 0, 0)},
        // Found pixels are marked without colour.
        PaletteRow{"FoundHasAlpha0", IPhotoCoreBrush::INDEX_SELECT_FOUND, Proc::Color(255, 255, 0, 0)},
        PaletteRow{"ForegroundGreen", IPhotoCoreBrush::INDEX_SELECT_FOREGROUND, Proc::Color(18, 255, 46, 90)},
        PaletteRow{"DefaultIsTheForeground", IPhotoCoreBrush::INDEX_DEFAULT, Proc::Color(18, 255, 46, 90)},
        PaletteRow{"BackgroundRed", IPhotoCoreBrush::INDEX_SELECT_BACKGROUND, Proc::Color(255, 0, 0, 90)},
        PaletteRow{"RefineEdgeBlue", IPhotoCoreBrush::INDEX_SELECT_REFINE_EDGE, Proc::Color(0, 159, 255, 90)},
        PaletteRow{"TestIndexOpaqueBlack", IPhotoCoreBrush::INDEX_TEST, Proc::Color(0, 0, 0, 255)}),
    Testing::RowName());

TEST(BrushPalette, HoldsExactlyTheSixIndicesInOrderAndIsOneMap)
{
    std::vector<int> keys;
    for (const auto& entry : IPhotoCoreBrush::GetPalette())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<int>{88, 89, 90, 91, 92, 255}));
    EXPECT_EQ(&IPhotoCoreBrush::GetPalette(), &IPhotoCoreBrush::GetPalette());
    for (int index : {0, 87, 93, 254})
        EXPECT_EQ(IPhotoCoreBrush::GetPalette().count(static_cast<unsigned char>(index)), 0u) << index;
}

} // namespace
