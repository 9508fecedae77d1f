#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushSettings.h"

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct ScaleCase
{
    const char* name;
    int size;
    std::vector<double> scales;
    unsigned int expected;
};

class BrushScale : public ::testing::TestWithParam<ScaleCase>
{};

TEST_P(BrushScale, SizeFollowsTheZoom)
{
    const ScaleCase& row = GetParam();
    BrushSettings brush(row.size);
    for (double scale : row.scales)
        brush.SetScale(scale);
    EXPECT_EQ(brush.GetSettings().GetSize(), row.expected);
}

const ScaleCase kScaleCases[] = {
    {"ZoomedInHalves", 30, {200}, 15},      {"ZoomedOutGrows", 30, {50}, 60},
    {"FractionIsCut", 7, {300}, 2},         {"TenAtThreeHundredIsThree", 10, {300}, 3},
    {"HundredKeepsTheSize", 30, {100}, 30}, {"EachCallRescalesWhatItFinds", 30, {100, 200}, 15},
    {"ZeroScaleKeepsTheSize", 30, {0}, 30}, {"NegativeScaleKeepsTheSize", 30, {-50}, 30},
};

INSTANTIATE_TEST_SUITE_P(BrushSettings, BrushScale, ::testing::ValuesIn(kScaleCases), Testing::RowName());

TEST(BrushSettings, NegativeArgumentsKeepTheCoresDefaults)
{
    const PhotoCore::SettingsBrush defaults;
    EXPECT_EQ(BrushSettings().GetSettings(), defaults);
    EXPECT_EQ(BrushSettings(-1, -5, -9).GetSettings(), defaults);

    const BrushSettings partial(12, -1, -1);
    EXPECT_EQ(partial.GetSettings().GetSize(), 12u);
    EXPECT_EQ(partial.GetSettings().GetSmooth(), defaults.GetSmooth());
    EXPECT_EQ(partial.GetSettings().GetIndex(), defaults.GetIndex());
}

TEST(BrushSettings, ZeroIsAValueNotADefault)
{
    const BrushSettings brush(0, 0, 0);
    EXPECT_EQ(brush.GetSettings().GetSize(), 0u);
    EXPECT_EQ(brush.GetSettings().GetSmooth(), 0u);
    EXPECT_EQ(brush.GetSettings().GetIndex(), 0);
}

TEST(BrushSettings, CopiesOwnTheirBrush)
{
    BrushSettings original(40, 3, 2);
    BrushSettings copy(original);
    copy.SetScale(200);
    EXPECT_EQ(original.GetSettings().GetSize(), 40u);
    EXPECT_EQ(copy.GetSettings().GetSize(), 20u);
    EXPECT_EQ(copy.GetSettings().GetIndex(), 2);
}

} // namespace
