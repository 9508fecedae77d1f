#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/BlendingSetting.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"

#include <gtest/gtest.h>

namespace Orvane::Glimmora::GlimmoraPresets {
namespace {

TEST(BlendingSetting, NewSettingStandsAboveItsRangeAndBlendsFully)
{
    const BlendingSetting blending;
    EXPECT_EQ(blending.Value(), 255);
    EXPECT_EQ(blending.Min(), 1);
    EXPECT_EQ(blending.Max(), 100);
    EXPECT_EQ(blending.ValueToCore(), 1);
    EXPECT_EQ(blending.GetType(), IntensitySettingType::Blending);
    EXPECT_EQ(blending.GetClassId(), "blendSetting");
}

struct ToCoreRow
{
    const char* name;
    int value;
    int core;
};

class BlendingToCore : public testing::TestWithParam<ToCoreRow>
{};

TEST_P(BlendingToCore, ReversedMappingClampedToTheControlRange)
{
    BlendingSetting blending;
    blending.SetValue(GetParam().value);
    EXPECT_EQ(blending.Value(), GetParam().value) << "values are stored unclamped";
    EXPECT_EQ(blending.ValueToCore(), GetParam().core);
}

INSTANTIATE_TEST_SUITE_P(Rows, BlendingToCore,
                         testing::Values(ToCoreRow{"Lowest", 1, 255}, ToCoreRow{"Second", 2, 250},
                                         ToCoreRow{"Middle", 50, 127}, ToCoreRow{"Full", 100, 1},
                                         ToCoreRow{"BelowRange", 0, 255}),
                         [](const testing::TestParamInfo<ToCoreRow>& info) { return info.param.name; });

class BlendingFromCore : public testing::TestWithParam<ToCoreRow>
{};

TEST_P(BlendingFromCore, CoreValuesClampToTheCoreRange)
{
    BlendingSetting blending;
    blending.SetValueFromCore(GetParam().core);
    EXPECT_EQ(blending.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Rows, BlendingFromCore,
                         testing::Values(ToCoreRow{"Middle", 50, 128}, ToCoreRow{"Weakest", 1, 255},
                                         ToCoreRow{"Strongest", 100, 1}, ToCoreRow{"BelowRange", 100, 0},
                                         ToCoreRow{"AboveRange", 1, 300}),
                         [](const testing::TestParamInfo<ToCoreRow>& info) { return info.param.name; });

TEST(BlendingSetting, EveryControlValueSurvivesTheEffectsPackage)
{
    BlendingSetting blending;
    PhotoCore::EffectsSettings settings;
    for (int value = 1; value <= 100; ++value) {
        blending.SetValue(value);
        blending.SaveValue(settings);
        blending.SetValue(-7);
        blending.LoadValue(settings);
        ASSERT_EQ(blending.Value(), value);
    }
}

TEST(BlendingSetting, AdjustToolRanges)
{
    BlendingSetting blending({0, 255}, {0, 100});
    blending.SetValue(50);
    EXPECT_EQ(blending.ValueToCore(), 125);
    blending.SetValueFromCore(0);
    EXPECT_EQ(blending.Value(), 100);
}

TEST(BlendingSetting, StoredCoreRangeRebuildsTheMapping)
{
    BlendingSetting onlyValue;
    const std::string valueNode = R"({"data":{"blendSetting":{"value":40}}})";
    ASSERT_TRUE(PhotoUtil::SerializerString::Create(valueNode)->Get("blendSetting", onlyValue));
    EXPECT_EQ(onlyValue.Value(), 40);
    EXPECT_EQ(onlyValue.ValueToCore(), 153);

    BlendingSetting wider;
    const std::string rangeNode = R"({"data":{"blendSetting":{"begin":0,"end":255}}})";
    ASSERT_TRUE(PhotoUtil::SerializerString::Create(rangeNode)->Get("blendSetting", wider));
    wider.SetValue(100);
    EXPECT_EQ(wider.ValueToCore(), 0);
    wider.SetValue(1);
    EXPECT_EQ(wider.ValueToCore(), 255);

    std::string text;
    PhotoUtil::SerializerString::Create(text)->Set("blendSetting", wider);
    const std::string& stored = text;
    BlendingSetting back;
    ASSERT_TRUE(PhotoUtil::SerializerString::Create(stored)->Get("blendSetting", back));
    EXPECT_EQ(back.Value(), 1);
    back.SetValue(100);
    EXPECT_EQ(back.ValueToCore(), 0);

    const std::unique_ptr<IIntensitySetting> copy = wider.Clone();
    copy->SetValue(100);
    EXPECT_EQ(dynamic_cast<BlendingSetting&>(*copy).ValueToCore(), 0);
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraPresets
