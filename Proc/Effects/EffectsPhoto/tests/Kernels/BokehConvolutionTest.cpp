// The bokeh blur's kernel, convolution and highlight mask on raw planes.
#include "Proc/Effects/EffectsPhoto/Details/BokehConvolution.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Proc::Details::PlaneTemplate;

namespace {

Proc::Details::BokehKernel Kernel(const std::vector<uint8_t>& shape, uint32_t width, uint32_t height)
{
    Proc::Details::BokehKernel kernel;
    Proc::Details::BuildBokehKernel(PlaneTemplate<1>(shape.data(), width, width, height, 1), 0.75, 5.0, kernel);
    return kernel;
}

/// An RGB picture of width x height pixels, every sample from a function of the pixel.
std::vector<uint8_t> Picture(uint32_t width, uint32_t height, uint8_t (*value)(uint32_t, uint32_t))
{
    std::vector<uint8_t> bytes(3 * width * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (uint32_t c = 0; c < 3; ++c)
                bytes[3 * (y * width + x) + c] = value(x, y);
    return bytes;
}

std::vector<uint8_t> Convolve(const std::vector<uint8_t>& picture, uint32_t width, uint32_t height,
                              const Proc::Details::BokehKernel& kernel)
{
    std::vector<uint8_t> out(picture.size(), 0xEE);
    Proc::Details::ConvolveBokeh(PlaneTemplate<1>(picture.data(), 3 * width, 3 * width, height, 3),
                                 PlaneTemplate<0>(out.data(), 3 * width, 3 * width, height, 3), kernel, 0.75, 5.0);
    return out;
}

TEST(BokehKernelTest, StoresTheShapeTurnedHalfATurnWithBrightWeightsBoosted)
{
    const std::vector<uint8_t> shape{255, 0, 51, 0, 0, 0};
    const Proc::Details::BokehKernel kernel = Kernel(shape, 3, 2);
    EXPECT_EQ(kernel.width, 3u);
    EXPECT_EQ(kernel.height, 2u);
    EXPECT_EQ(kernel.weights, (std::vector<float>{0, 0, 0, 51.0f / 255.0f, 0, 5.0f}));
    EXPECT_FLOAT_EQ(kernel.sum, 5.2f);
}

TEST(BokehConvolutionTest, AUniformPictureGrowsByTheKernelSumOverItself)
{
    const Proc::Details::BokehKernel kernel = Kernel(std::vector<uint8_t>(9, 255), 3, 3);
    ASSERT_FLOAT_EQ(kernel.sum, 45.0f);
    const std::vector<uint8_t> out =
        Convolve(Picture(8, 6, [](uint32_t, uint32_t) { return uint8_t(100); }), 8, 6, kernel);
    // trunc(255 * (100 / 255) * 46 / 45 + 0.5) = 102
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 102));
}

TEST(BokehConvolutionTest, ABrightPointBecomesTheShapeUpright)
{
    // An L: the left column and the bottom row's second pixel.
    const std::vector<uint8_t> shape{255, 0, 0, 255, 0, 0, 255, 255, 0};
    const Proc::Details::BokehKernel kernel = Kernel(shape, 3, 3);
    const std::vector<uint8_t> out = Convolve(
        Picture(9, 9, [](uint32_t x, uint32_t y) { return uint8_t(x == 4 && y == 4 ? 100 : 0); }), 9, 9, kernel);
    std::vector<uint8_t> red;
    for (size_t i = 0; i < out.size(); i += 3)
        red.push_back(out[i]);
    std::vector<uint8_t> expected(81, 0);
    expected[3 * 9 + 3] = expected[4 * 9 + 3] = expected[5 * 9 + 3] = expected[5 * 9 + 4] = 25;
    expected[4 * 9 + 4] = 5;
    EXPECT_EQ(red, expected);
}

TEST(BokehConvolutionTest, AShapeWithoutWeightGivesBlack)
{
    const Proc::Details::BokehKernel kernel = Kernel(std::vector<uint8_t>(4, 0), 2, 2);
    const std::vector<uint8_t> out =
        Convolve(Picture(5, 5, [](uint32_t x, uint32_t y) { return uint8_t(40 * x + y); }), 5, 5, kernel);
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 0));
}

std::array<uint64_t, 256> TwoLevels(uint8_t dark, uint64_t darkCount, uint8_t bright, uint64_t brightCount)
{
    std::array<uint64_t, 256> histogram{};
    histogram[dark] += darkCount;
    histogram[bright] += brightCount;
    return histogram;
}

TEST(HighlightTableTest, RampsFromTheKneeToTheAlphaAtTheBrightCut)
{
    const std::array<uint8_t, 256> table = Proc::Details::HighlightTable(TwoLevels(10, 100, 200, 100), 200, 0.5, 127);
    // Cuts at 10 and 200, knee 10 + 95 = 105.
    EXPECT_EQ(table[0], 255);
    EXPECT_EQ(table[105], 255);
    EXPECT_EQ(table[106], 254);
    EXPECT_EQ(table[200], 127);
    EXPECT_EQ(table[255], 53);
}

TEST(HighlightTableTest, OneGreyLevelGivesNoRamp)
{
    const std::array<uint8_t, 256> table = Proc::Details::HighlightTable(TwoLevels(90, 50, 90, 50), 100, 0.5, 0);
    for (uint8_t level : table)
        ASSERT_EQ(level, 255);
}

TEST(HighlightTableTest, AKneeBelowLevelZeroKeepsTheRampFromZeroUp)
{
    const std::array<uint8_t, 256> table = Proc::Details::HighlightTable(TwoLevels(10, 100, 200, 100), 200, -1.0, 127);
    // Knee 10 - 190 = -180: level 0 lies 180 levels down the ramp.
    EXPECT_EQ(table[0], 255 + 180 * (127 - 255) / 380);
    EXPECT_EQ(table[200], 255 + 380 * (127 - 255) / 380);
}

} // namespace
