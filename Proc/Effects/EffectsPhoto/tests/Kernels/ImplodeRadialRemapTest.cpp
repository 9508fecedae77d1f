// The implode's coordinate mapping on a 200 x 100 frame.
#include "Proc/Effects/EffectsPhoto/Curves/ImplodeRadialRemap.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct RemapRow
{
    const char* name;
    int32_t mode;
    double strength;
    int32_t x;
    int32_t y;
    std::pair<float, float> expected;
};

class ImplodeRadialRemapTest : public ::testing::TestWithParam<RemapRow>
{
};

TEST_P(ImplodeRadialRemapTest, MapsTheOutputPixelToItsSource)
{
    const RemapRow& row = GetParam();
    const Proc::ImplodeCentre centre = Proc::ImplodeCentre::Of(200, 100);
    const Proc::ImplodeFalloffCurve curve = Proc::ImplodeFalloffCurve::Standard();
    const Proc::ImplodeRadialRemap remap(centre, curve, Proc::ImplodeRadialRemap::Gain(row.mode, row.strength));
    EXPECT_EQ(remap(row.x, row.y), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ImplodeRadialRemapTest,
                         ::testing::Values(RemapRow{"HalfWayImplodes", 0, 100.0, 150, 50, {175.0f, 50.0f}},
                                           RemapRow{"HalfWayExplodesInAnotherMode", 1, 100.0, 150, 50, {137.5f, 50.0f}},
                                           RemapRow{"QuarterWay", 0, 100.0, 125, 50, {146.09375f, 50.0f}},
                                           RemapRow{"TheCentreStays", 0, 100.0, 100, 50, {100.0f, 50.0f}},
                                           RemapRow{"TheCentreStaysExploding", 7, 60.0, 100, 50, {100.0f, 50.0f}},
                                           RemapRow{"TheEllipseStays", 0, 100.0, 0, 50, {0.0f, 50.0f}},
                                           RemapRow{"ACornerStays", 0, 100.0, 199, 99, {199.0f, 99.0f}},
                                           RemapRow{"TheOriginStays", 1, 100.0, 0, 0, {0.0f, 0.0f}}),
                         Testing::RowName());

TEST(ImplodeRadialRemapTest, TheGainIsAPercentHalvedAndTurnedOutsideModeZero)
{
    EXPECT_EQ(Proc::ImplodeRadialRemap::Gain(0, 100.0), 1.0f);
    EXPECT_EQ(Proc::ImplodeRadialRemap::Gain(2, 100.0), -0.5f);
    EXPECT_EQ(Proc::ImplodeRadialRemap::Gain(0, 30.0), 0.3f);
}

TEST(ImplodeRadialRemapTest, TheMappingReadsTheCentreItRefersTo)
{
    Proc::ImplodeCentre centre = Proc::ImplodeCentre::Of(200, 100);
    const Proc::ImplodeFalloffCurve curve = Proc::ImplodeFalloffCurve::Standard();
    const Proc::ImplodeRadialRemap remap(centre, curve, 1.0f);
    centre = Proc::ImplodeCentre::Of(300, 100);
    EXPECT_EQ(remap(150, 50), std::make_pair(150.0f, 50.0f));
}

} // namespace
