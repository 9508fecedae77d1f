// The cut of a matting trimap into regions: what is dropped, what is kept
// whole and how quadrants are merged.
#include "Proc/Effects/EffectsPhoto/Matting/TrimapRegions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Proc::CropInfo;
using Proc::TrimapRegions;

namespace {

struct Trimap
{
    Trimap(uint32_t w, uint32_t h, uint8_t fill) : width(w), height(h), bytes(size_t(w) * h, fill) {}

    void Fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint8_t value)
    {
        for (uint32_t j = y; j < y + h; ++j)
            for (uint32_t i = x; i < x + w; ++i)
                bytes[size_t(j) * width + i] = value;
    }

    TrimapRegions::View View() const { return {bytes.data(), int64_t(width), 1, width, height}; }

    uint32_t width, height;
    std::vector<uint8_t> bytes;
};

TEST(TrimapRegionsTest, AnIncompleteQuadrantJoinsTheFirstCompleteOneAcrossAnEdge)
{
    // Quadrants 0 and 1: foreground above background with two unknown
    // pixels; 2 pure background; 3 foreground with two unknown pixels.
    Trimap trimap(40, 40, 0);
    trimap.Fill(0, 0, 40, 10, 255);
    trimap.Fill(20, 20, 20, 20, 255);
    for (uint32_t x : {2u, 22u}) {
        trimap.Fill(x, 8, 1, 1, 128);
        trimap.Fill(x + 5, 12, 1, 1, 128);
    }
    trimap.Fill(22, 22, 1, 1, 128);
    trimap.Fill(26, 26, 1, 1, 128);
    const std::vector<CropInfo> regions = TrimapRegions::Partition(trimap.View());
    // Quadrant 3 merges with 1 (its diagonal 0 is not taken): the merged
    // unknown box first, then quadrant 0's; both are small leaves.
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0], CropInfo(22, 28, 8, 27));
    EXPECT_EQ(regions[1], CropInfo(2, 8, 8, 13));
}

TEST(TrimapRegionsTest, FivePercentBackgroundExactlyKeepsTheTrimapWhole)
{
    Trimap trimap(20, 20, 128);
    trimap.Fill(0, 0, 20, 1, 0); // 20 of 400: exactly 0.05
    trimap.Fill(0, 10, 20, 10, 255);
    const std::vector<CropInfo> regions = TrimapRegions::Partition(trimap.View());
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], CropInfo(0, 20, 0, 20));
}

TEST(TrimapRegionsTest, WithoutForegroundThereIsNoRegion)
{
    Trimap trimap(20, 20, 128);
    trimap.Fill(0, 0, 20, 5, 0);
    EXPECT_TRUE(TrimapRegions::Partition(trimap.View()).empty());
}

TEST(TrimapRegionsTest, QuadrantsOneAndTwoWithoutForegroundKeepTheBoxWhole)
{
    Trimap trimap(20, 20, 0);
    trimap.Fill(0, 0, 10, 10, 255);
    trimap.Fill(10, 10, 10, 10, 255);
    trimap.Fill(3, 3, 1, 1, 128);
    trimap.Fill(13, 13, 1, 1, 128);
    trimap.Fill(14, 3, 1, 1, 128);
    trimap.Fill(3, 14, 1, 1, 128);
    const std::vector<CropInfo> regions = TrimapRegions::Partition(trimap.View());
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], CropInfo(0, 20, 0, 20));
}

TEST(TrimapRegionsTest, AOnePixelWideViewHasEmptyLeftQuadrants)
{
    Trimap trimap(1, 6, 128);
    const std::array<TrimapRegions::Stats, 4> quadrants = TrimapRegions::SplitQuadrants(trimap.View(), {0, 1, 0, 6});
    EXPECT_EQ(quadrants[0].Total(), 0u);
    EXPECT_EQ(quadrants[2].Total(), 0u);
    EXPECT_EQ(quadrants[1].unknown, 3u);
    EXPECT_EQ(quadrants[3].unknownBox, CropInfo(0, 1, 3, 6));
}

} // namespace
