#include "GlimmoraDeepNeuralModel/PresetProcessor.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Orvane::Proc::Neural;

namespace {

struct SetImageCase
{
    const char* name;
    int32_t channels;
    int32_t boundWidth; // descriptor width, 0 for any
    bool withData;
    int32_t lineSize;
    int32_t width;
    int32_t height;
};

} // namespace

TEST(PresetProcessorTest, CopiesEachInputPlaneRowByRowWithoutPadding)
{
    ModelPreset preset = GetPreset(ModelPreset::GrayToGray);
    preset.inputs.push_back(preset.inputs[0]);
    preset.inputs[1].index = 1;
    // Two rows of three pixels, five bytes apart.
    const std::vector<uint8_t> plane = {1, 2, 3, 0, 0, 4, 5, 6, 0, 0};
    IDeepNeuralModel::Bindings bindings;
    {
        PresetProcessor processor(&preset, bindings);
        std::vector<size_t> seen;
        processor.AllocateInputs([&](size_t index, PresetProcessor::IBindingDataInput& input) {
            seen.push_back(index);
            input.SetImage(plane.data(), 5, 3, 2);
        });
        EXPECT_EQ((std::vector<size_t>{0, 1}), seen);
        ASSERT_EQ(2u, bindings.inputs.size());
        EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4, 5, 6}), bindings.inputs[1].pixels);
        EXPECT_EQ(3, bindings.inputs[1].width);
        EXPECT_EQ(2, bindings.inputs[1].height);
        EXPECT_EQ(1, bindings.inputs[1].channels);
        EXPECT_EQ(1, bindings.inputs[1].descriptor.index);

        processor.AllocateOutputs();
        ASSERT_EQ(1u, bindings.outputs.size());
        EXPECT_EQ(preset.outputs[0].valueCount, bindings.outputs[0].descriptor.valueCount);
    }
    // The processor frees what it allocated.
    EXPECT_TRUE(bindings.inputs.empty());
    EXPECT_TRUE(bindings.outputs.empty());
}

TEST(PresetProcessorTest, AnInputLeftWithoutImageIsAnError)
{
    IDeepNeuralModel::Bindings bindings;
    PresetProcessor processor(&GetPreset(ModelPreset::Content), bindings);
    EXPECT_THROW(processor.AllocateInputs([](size_t, PresetProcessor::IBindingDataInput&) {}), std::logic_error);
    EXPECT_THROW(PresetProcessor(nullptr, bindings), std::invalid_argument);
}

class SetImageTest : public ::testing::TestWithParam<SetImageCase>
{};

TEST_P(SetImageTest, RefusesPlanesThatDoNotFitTheDescriptor)
{
    const SetImageCase& c = GetParam();
    ModelPreset preset = GetPreset(ModelPreset::Content);
    preset.inputs[0].valueCount = c.channels;
    preset.inputs[0].width = c.boundWidth;
    std::vector<uint8_t> plane(64 * 64 * 3);
    IDeepNeuralModel::Bindings bindings;
    PresetProcessor processor(&preset, bindings);
    EXPECT_THROW(processor.AllocateInputs([&](size_t, PresetProcessor::IBindingDataInput& input) {
        input.SetImage(c.withData ? plane.data() : nullptr, c.lineSize, c.width, c.height);
    }),
                 std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Planes, SetImageTest,
                         ::testing::Values(SetImageCase{"NoData", 3, 0, false, 30, 10, 10},
                                           SetImageCase{"ZeroWidth", 3, 0, true, 30, 0, 10},
                                           SetImageCase{"NegativeHeight", 3, 0, true, 30, 10, -1},
                                           SetImageCase{"ShortLines", 3, 0, true, 29, 10, 10},
                                           SetImageCase{"FourChannels", 4, 0, true, 40, 10, 10},
                                           SetImageCase{"OtherBoundWidth", 3, 12, true, 30, 10, 10},
                                           SetImageCase{"Oversized", 3, 0, true, 3 * 40000, 40000, 40000}),
                         Orvane::Testing::RowName());

TEST(PresetProcessorTest, WritesColourOutputsAsInterleavedPixels)
{
    // Three planes of 2 x 1 values, normalised to 0..1.
    const std::vector<float> planes = {0.0f, 1.0f, 0.2f, 0.4f, 1.0f, 0.0f};
    ModelPreset preset = GetPreset(ModelPreset::ColorToColor);
    IDeepNeuralModel::Bindings bindings;
    PresetProcessor processor(&preset, bindings);
    processor.AllocateOutputs();
    SpanShape shape;
    shape.scale = 1.0f / 255.0f;
    bindings.outputs[0].span = SpanFloatConst(shape, 6, planes.data());

    std::vector<uint8_t> image(8, 9);
    processor.ProcessOutputs([&](size_t index, const PresetProcessor::IBindingDataOutput& output) {
        EXPECT_EQ(0u, index);
        EXPECT_EQ(6u, output.GetSpan().count);
        output.WriteImage(image.data(), 8, 2, 1);
        EXPECT_THROW(output.WriteImage(image.data(), 8, 3, 1), std::invalid_argument);
        EXPECT_THROW(output.WriteImage(image.data(), 5, 2, 1), std::invalid_argument);
    });
    EXPECT_EQ((std::vector<uint8_t>{0, 51, 255, 255, 102, 0, 9, 9}), image);

    bindings.outputs[0].swapRedBlue = true;
    processor.ProcessOutputs(
        [&](size_t, const PresetProcessor::IBindingDataOutput& output) { output.WriteImage(image.data(), 8, 2, 1); });
    EXPECT_EQ((std::vector<uint8_t>{255, 51, 0, 0, 102, 255, 9, 9}), image);
}
