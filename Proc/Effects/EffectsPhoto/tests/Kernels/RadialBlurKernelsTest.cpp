// The radial blur's sample counts, line offsets and blurs on raw rows.
#include "Proc/Effects/EffectsPhoto/Details/RadialBlurKernels.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Proc::Details::Offset;

namespace {

struct CountRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    double strength;
    int32_t expected;
};

class SampleCountTest : public ::testing::TestWithParam<CountRow>
{
};

TEST_P(SampleCountTest, HalvesTheRoundedLengthOnTheLargerSide)
{
    const CountRow& row = GetParam();
    EXPECT_EQ(Proc::Details::SampleCount(row.width, row.height, row.strength), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SampleCountTest,
                         ::testing::Values(CountRow{"HalfOfALandscapeCopy", 512, 384, 0.5, 128},
                                           CountRow{"FullStrength", 512, 384, 1.0, 256},
                                           CountRow{"ThreeEachWay", 512, 4, 6.0 / 512.0, 3},
                                           CountRow{"TooShortForOne", 512, 384, 0.001, 0},
                                           CountRow{"StrengthFiveHeldAt256", 512, 384, 5.0, 256},
                                           CountRow{"NegativeStrengthHeldAtNone", 512, 384, -0.5, 0}),
                         Testing::RowName());

struct OffsetRow
{
    const char* name;
    int32_t n;
    double angle;
    std::vector<Offset> offsets;
    Proc::CropInfo reach;
};

class LinearOffsetsTest : public ::testing::TestWithParam<OffsetRow>
{
};

TEST_P(LinearOffsetsTest, RasteriseTheLineWithoutRepeats)
{
    const OffsetRow& row = GetParam();
    const std::vector<Offset> offsets = Proc::Details::LinearOffsets(row.n, row.angle);
    EXPECT_EQ(offsets, row.offsets);
    EXPECT_EQ(Proc::Details::LinearReach(offsets), row.reach);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LinearOffsetsTest,
    ::testing::Values(
        OffsetRow{"Horizontal", 3, 0.0, {{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}, {3, 3, 0, 0}},
        OffsetRow{"Vertical", 2, 90.0, {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}, {0, 0, 2, 2}},
        OffsetRow{"DiagonalDropsRepeats", 2, 45.0, {{-1, -1}, {0, 0}, {1, 1}}, {1, 1, 1, 1}},
        OffsetRow{"NoSamples", 0, 30.0, {{0, 0}}, {0, 0, 0, 0}}),
    Testing::RowName());

TEST(LinearBlurTest, AveragesTheSevenPixelsOfItsRowOverAReplicatedBorder)
{
    // One row of 10 RGB pixels, red = 10 x, padded by 3 repeated edge pixels.
    const std::vector<Offset> offsets = Proc::Details::LinearOffsets(3, 0.0);
    const Proc::CropInfo reach = Proc::Details::LinearReach(offsets);
    std::vector<uint8_t> padded(3 * 16);
    for (int32_t x = 0; x < 16; ++x) {
        const int32_t source = std::min(std::max(x - 3, 0), 9);
        padded[3 * x] = uint8_t(10 * source);
        padded[3 * x + 1] = 7;
        padded[3 * x + 2] = uint8_t(source);
    }
    std::vector<uint8_t> out(30, 0xEE);
    Proc::Details::LinearBlur(Proc::Details::PlaneTemplate<1>(padded.data(), 48, 48, 1, 3),
                              Proc::Details::PlaneTemplate<0>(out.data(), 30, 30, 1, 3), 3, offsets, reach);
    // Pixel 0: (0 + 0 + 0 + 0 + 10 + 20 + 30) / 7 = 8; pixel 5: 50; pixel 9: (60 + 70 + 80 + 90 * 4) / 7 = 81.
    EXPECT_EQ(out[0], 8);
    EXPECT_EQ(out[15], 50);
    EXPECT_EQ(out[27], 81);
    EXPECT_EQ(out[1], 7);
    EXPECT_EQ(out[29], (6 + 7 + 8 + 9 * 4) / 7);
}

TEST(ZoomBlurTest, WithoutSamplesAndNearTheCentreThePixelsStay)
{
    std::vector<uint8_t> source(3 * 6 * 4);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i * 5);
    std::vector<uint8_t> out(source.size(), 0);
    const Proc::Details::PlaneTemplate<1> in(source.data(), 18, 18, 4, 3);
    const Proc::Details::PlaneTemplate<0> target(out.data(), 18, 18, 4, 3);
    Proc::Details::ZoomBlur(in, target, 3, 0, 3.0f, 2.0f);
    EXPECT_EQ(out, source);

    // With samples, the pixels rounding to a distance below 2 keep theirs.
    std::fill(out.begin(), out.end(), 0);
    Proc::Details::ZoomBlur(in, target, 3, 4, 3.0f, 2.0f);
    EXPECT_EQ(out[3 * (2 * 6 + 3)], source[3 * (2 * 6 + 3)]);
    EXPECT_EQ(out[3 * (1 * 6 + 3)], source[3 * (1 * 6 + 3)]);
    EXPECT_NE(out[0], source[0]);
}

TEST(RotatingBlurTest, AtAngleZeroItIsTheZoomBlur)
{
    std::vector<uint8_t> source(3 * 40 * 30);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t((i * 37) % 251);
    std::vector<uint8_t> zoom(source.size(), 0), rotating(source.size(), 0);
    const Proc::Details::PlaneTemplate<1> in(source.data(), 120, 120, 30, 3);
    Proc::Details::ZoomBlur(in, Proc::Details::PlaneTemplate<0>(zoom.data(), 120, 120, 30, 3), 3, 5, 20.0f, 15.0f);
    Proc::Details::RotationTables tables;
    tables.Prepare(40, 30, 5, 0.0, 0.5, 0.5);
    Proc::Details::RotatingBlur(in, Proc::Details::PlaneTemplate<0>(rotating.data(), 120, 120, 30, 3), 3, 5, 20.0f,
                                15.0f, tables);
    size_t differing = 0;
    for (size_t i = 0; i < source.size(); ++i)
        differing += zoom[i] != rotating[i];
    // Up to single-precision rounding of the step.
    EXPECT_LT(differing, source.size() / 50);
}

TEST(RotationTablesTest, HoldARowForTheReachItself)
{
    Proc::Details::RotationTables tables;
    tables.Prepare(512, 384, 3, 90.0, 0.5, 0.5);
    // sqrt(257^2 + 193^2) = 321.4
    EXPECT_EQ(tables.GetMaxDistance(), 321u);
    EXPECT_NE(tables.Sin(321, 3), 0.0f);
    EXPECT_EQ(tables.Sin(0, 1), 0.0f);
    EXPECT_EQ(tables.Cos(0, 1), 1.0f);
}

} // namespace
