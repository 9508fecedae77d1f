#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "GlimmoraDeepNeuralModel/Span.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Orvane::Proc::Neural;

struct PresetRow
{
    const char* name;
    ModelPreset::PresetId id;
    int32_t inputChannels;
    ChannelOrder order;
    int32_t outputValues;
};

class ModelPresetTest : public ::testing::TestWithParam<PresetRow>
{};

TEST_P(ModelPresetTest, DescribesOneInputAndOneOutput)
{
    const PresetRow& row = GetParam();
    const ModelPreset& preset = GetPreset(row.id);
    EXPECT_EQ(row.id, preset.options.id);
    ASSERT_EQ(1u, preset.inputs.size());
    ASSERT_EQ(1u, preset.outputs.size());
    EXPECT_EQ(row.inputChannels, preset.inputs[0].valueCount);
    EXPECT_EQ(row.order, preset.inputs[0].channelOrder);
    EXPECT_EQ(0, preset.inputs[0].index);
    EXPECT_EQ(row.outputValues, preset.outputs[0].valueCount);
    EXPECT_EQ(0, preset.outputs[0].sourceIndex);
    EXPECT_EQ(0, preset.outputs[0].axisCount);
}

INSTANTIATE_TEST_SUITE_P(Presets, ModelPresetTest,
                         ::testing::Values(PresetRow{"ColorToColor", ModelPreset::ColorToColor, 3, ChannelOrder::Bgr,
                                                     3},
                                           PresetRow{"ColorToGray", ModelPreset::ColorToGray, 3, ChannelOrder::Bgr, 1},
                                           PresetRow{"GrayToColor", ModelPreset::GrayToColor, 1, ChannelOrder::Bgr, 3},
                                           PresetRow{"GrayToGray", ModelPreset::GrayToGray, 1, ChannelOrder::Bgr, 1},
                                           PresetRow{"Geometry", ModelPreset::Geometry, 3, ChannelOrder::Rgb, 1},
                                           PresetRow{"Content", ModelPreset::Content, 3, ChannelOrder::Rgb, 1}),
                         Orvane::Testing::RowName());

TEST(ModelPresetTest, OtherIdsAreOutOfRange)
{
    EXPECT_THROW(GetPreset(static_cast<ModelPreset::PresetId>(6)), std::out_of_range);
    EXPECT_THROW(GetPreset(static_cast<ModelPreset::PresetId>(-1)), std::out_of_range);
}

TEST(CopySpanTest, MapsValuesBackToBytesThroughTheShapesNormalisation)
{
    SpanShape unit;
    unit.scale = 1.0f / 255.0f;
    const std::vector<float> values = {0.0f, 1.0f, 0.25f, -0.2f, 1.7f, std::numeric_limits<float>::quiet_NaN(), 0.999f};
    const SpanFloatConst from(unit, static_cast<uint32_t>(values.size()), values.data());
    std::vector<uint8_t> bytes(values.size(), 77);
    CopySpan(from, SpanByte(from, bytes.data()));
    EXPECT_EQ((std::vector<uint8_t>{0, 255, 64, 0, 255, 0, 255}), bytes);

    SpanShape signedRange;
    signedRange.scale = 1.0f / 127.5f;
    signedRange.mean = 127.5f;
    const std::vector<float> centred = {-1.0f, 0.0f, 1.0f};
    std::vector<uint8_t> out(3);
    CopySpan(SpanFloatConst(signedRange, 3, centred.data()), SpanByte(signedRange, 3, out.data()));
    EXPECT_EQ((std::vector<uint8_t>{0, 128, 255}), out);
}

TEST(CopySpanTest, RefusesDifferentCounts)
{
    const std::vector<float> values(4, 0.5f);
    std::vector<uint8_t> bytes(3);
    EXPECT_THROW(CopySpan(SpanFloatConst(SpanShape(), 4, values.data()), SpanByte(SpanShape(), 3, bytes.data())),
                 std::invalid_argument);
    EXPECT_THROW(CopySpan(SpanFloatConst(SpanShape(), 4, values.data()), SpanByte(SpanShape(), 4, nullptr)),
                 std::invalid_argument);
    EXPECT_NO_THROW(CopySpan(SpanFloatConst(), SpanByte()));
}
