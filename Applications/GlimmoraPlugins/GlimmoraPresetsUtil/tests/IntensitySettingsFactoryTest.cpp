#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingsFactory.h"
#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/BlendingSetting.h"
#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/SliderSetting.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Orvane::Glimmora::GlimmoraPresets {
namespace {

std::unique_ptr<IIntensitySetting> CreateFrom(const std::string& node)
{
    const std::string text = R"({"data":)" + node + "}";
    return IntensitySettingsFactory().Create(PhotoUtil::SerializerString::Create(text));
}

TEST(IntensitySettingsFactory, UnknownOrMissingTypeGivesTheEmptySetting)
{
    EXPECT_EQ(IntensitySettingsFactory().Create(nullptr)->GetType(), IntensitySettingType::Empty);
    for (const char* node : {R"({})", R"({"type":7})", R"({"type":-1,"intensityNone":{"x":1}})"})
        EXPECT_EQ(CreateFrom(node)->GetType(), IntensitySettingType::Empty) << node;
}

struct BlendingRow
{
    const char* name;
    const char* node;
    int value;
    int core;
};

class FactoryBlending : public testing::TestWithParam<BlendingRow>
{};

TEST_P(FactoryBlending, ControlRangeIsAlwaysOneToHundred)
{
    const std::unique_ptr<IIntensitySetting> setting = CreateFrom(GetParam().node);
    ASSERT_EQ(setting->GetType(), IntensitySettingType::Blending);
    const auto& blending = dynamic_cast<const BlendingSetting&>(*setting);
    EXPECT_EQ(blending.Value(), GetParam().value);
    EXPECT_EQ(blending.Min(), 1);
    EXPECT_EQ(blending.Max(), 100);
    EXPECT_EQ(blending.ValueToCore(), GetParam().core);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FactoryBlending,
    testing::Values(BlendingRow{"WithoutNode", R"({"type":1})", 255, 1},
                    BlendingRow{"StoredValue", R"({"type":1,"blendSetting":{"value":40}})", 40, 153},
                    BlendingRow{"OtherKindsNodeIgnored", R"({"type":1,"sliderSetting":{"begin":5}})", 255, 1}),
    [](const testing::TestParamInfo<BlendingRow>& info) { return info.param.name; });

TEST(IntensitySettingsFactory, SliderIsStrictAndNamedAfterItsNode)
{
    const std::unique_ptr<IIntensitySetting> bare = CreateFrom(R"({"type":2})");
    ASSERT_EQ(bare->GetType(), IntensitySettingType::Slider);
    auto& slider = dynamic_cast<SliderSetting&>(*bare);
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.Max(), 0);
    EXPECT_EQ(slider.Title(), "");
    EXPECT_TRUE(slider.GetEffectIDs().empty());

    // A variable without an effect id names the node's effect, "sliderSetting"
    // here: no effect has that class id, so the read fails naming it.
    try {
        CreateFrom(R"({"type":2,"sliderSetting":{"end":100,"variables":[{"setting":"Width","begin":0,"end":1}]}})");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Slider Setting(effectID: sliderSetting, parameter: Width)", 0), 0u);
    }

    const std::unique_ptr<IIntensitySetting> strict =
        CreateFrom(R"({"type":2,"sliderSetting":{"end":100,"variables":[{"effectID":")"
                   + Proc::SettingsEffectVignette::CLASS_ID + R"(","setting":"Width","begin":0,"end":1}]}})");
    SliderSetting::Effects none;
    EXPECT_THROW(dynamic_cast<SliderSetting&>(*strict).LoadValue(none), std::invalid_argument)
        << "the factory's sliders are strict";
}

TEST(IntensitySettingsFactory, UnknownParameterFailsTheCreation)
{
    EXPECT_THROW(CreateFrom(R"({"type":2,"sliderSetting":{"variables":[{"effectID":")"
                            + Proc::SettingsEffectVignette::CLASS_ID + R"(","setting":"Threshold"}]}})"),
                 std::invalid_argument);
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraPresets
