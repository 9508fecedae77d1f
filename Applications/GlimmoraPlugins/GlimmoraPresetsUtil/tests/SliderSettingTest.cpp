#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/SliderSetting.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/InvokeEffectHelper.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Orvane::Glimmora::GlimmoraPresets {
namespace {

/// A slider as a preset stores it: "sliderSetting" holding the given fields.
SliderSetting ReadSlider(const std::string& fields, bool strict = false, SliderSetting slider = SliderSetting(false))
{
    const std::string text = R"({"data":{"sliderSetting":{)" + fields + "}}}";
    SliderSetting result = strict ? SliderSetting(true) : std::move(slider);
    PhotoUtil::SerializerString::Create(text)->Get("sliderSetting", result);
    return result;
}

std::string Range(double begin, double end)
{
    return "\"begin\":" + std::to_string(begin) + ",\"end\":" + std::to_string(end);
}

std::string VignetteWidth(double begin, double end)
{
    return R"({"effectID":")" + Proc::SettingsEffectVignette::CLASS_ID + R"(","setting":"Width",)" + Range(begin, end)
           + "}";
}

std::string TiltShiftHeight(double begin, double end)
{
    return R"({"effectID":")" + Proc::SettingsEffectTiltShift::CLASS_ID + R"(","setting":"Height",)" + Range(begin, end)
           + "}";
}

boost::intrusive_ptr<PhotoCore::IEffectSettings> Vignette(double width)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> effect =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectVignette::CLASS_ID);
    InvokeEffectHelper::InvokeSet("Width", effect, width);
    return effect;
}

struct MappingRow
{
    const char* name;
    double sliderBegin, sliderEnd, variableBegin, variableEnd;
    double parameter; // loads as `loaded`
    int loaded;
    int value; // saves as `saved`
    double saved;
};

class SliderMapping : public testing::TestWithParam<MappingRow>
{};

TEST_P(SliderMapping, LoadsRoundedHalfAwayFromZeroAndSavesUnclamped)
{
    const MappingRow& row = GetParam();
    SliderSetting slider = ReadSlider(Range(row.sliderBegin, row.sliderEnd) + ",\"variables\":["
                                      + VignetteWidth(row.variableBegin, row.variableEnd) + "]");
    SliderSetting::Effects effects{Vignette(row.parameter)};
    ASSERT_TRUE(slider.LoadValue(effects));
    EXPECT_EQ(slider.Value(), row.loaded);

    slider.SetValue(row.value);
    ASSERT_TRUE(slider.SaveValue(effects));
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", effects[0]), row.saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, SliderMapping,
                         testing::Values(MappingRow{"Midpoint", 0, 100, 0.0, 2.0, 1.0, 50, 25, 0.5},
                                         MappingRow{"HalfRoundsUp", 0, 100, 0.0, 2.0, 1.99, 100, 150, 3.0},
                                         MappingRow{"NegativeHalfRoundsDown", -10, 10, 0.0, 1.0, 0.125, -8, 10, 1.0},
                                         MappingRow{"FallingVariableAtTop", 0, 100, 10.0, 0.0, 5.0, 50, 100, 0.0},
                                         MappingRow{"FallingVariableAtBottom", 0, 100, 10.0, 0.0, 10.0, 0, 0, 10.0}),
                         [](const testing::TestParamInfo<MappingRow>& info) { return info.param.name; });

TEST(SliderSetting, RangeIsCutTowardZeroAndVariablesShareOneEffectId)
{
    const SliderSetting slider = ReadSlider(
        R"("title":"Strength",)" + Range(-0.5, 99.9) + ",\"variables\":[" + TiltShiftHeight(0, 1) + ","
        + R"({"effectID":")" + Proc::SettingsEffectTiltShift::CLASS_ID + R"(","setting":"Width","begin":0,"end":1}])");
    EXPECT_EQ(slider.Min(), 0);
    EXPECT_EQ(slider.Max(), 99);
    EXPECT_EQ(slider.Title(), "Strength");
    EXPECT_EQ(slider.GetType(), IntensitySettingType::Slider);
    EXPECT_EQ(slider.GetEffectIDs(), std::set<std::string>{Proc::SettingsEffectTiltShift::CLASS_ID});
}

TEST(SliderSetting, ReadingTwiceDoublesTheVariablesAndStoredFormRoundTrips)
{
    const std::string fields = Range(0, 100) + ",\"variables\":[" + VignetteWidth(0, 2) + "]";
    SliderSetting twice = ReadSlider(fields, false, ReadSlider(fields));

    std::string text;
    PhotoUtil::SerializerString::Create(text)->Set("sliderSetting", twice);
    const std::string& stored = text;
    SliderSetting back;
    ASSERT_TRUE(PhotoUtil::SerializerString::Create(stored)->Get("sliderSetting", back));
    EXPECT_TRUE(back == twice);
    EXPECT_EQ(back.GetEffectIDs().size(), 1u);
    SliderSetting once = ReadSlider(fields);
    EXPECT_FALSE(once == twice);
}

TEST(SliderSetting, VariableWithoutEffectTakesTheNodeName)
{
    // Nodes written by the serializer carry the name of the node apart from
    // its fields; a hand-written preset may name the slider's effect there.
    const std::string text = R"({"data":{"sliderSetting":{"name":")" + Proc::SettingsEffectVignette::CLASS_ID
                             + R"(","data":{"variables":[{"setting":"Width","begin":0,"end":1}]}}}})";
    SliderSetting slider;
    ASSERT_TRUE(PhotoUtil::SerializerString::Create(text)->Get("sliderSetting", slider));
    EXPECT_EQ(slider.EffectID(), Proc::SettingsEffectVignette::CLASS_ID);
    EXPECT_EQ(slider.GetEffectIDs(), std::set<std::string>{Proc::SettingsEffectVignette::CLASS_ID});
}

TEST(SliderSetting, UnknownParameterFailsTheReadWithTheStack)
{
    try {
        ReadSlider(R"("variables":[{"effectID":")" + Proc::SettingsEffectVignette::CLASS_ID
                   + R"(","setting":"Threshold"}])");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        const std::string expected = "Slider Setting(effectID: " + Proc::SettingsEffectVignette::CLASS_ID
                                     + ", parameter: Threshold) is not valid!\n";
        const std::string what = e.what();
        EXPECT_EQ(what.substr(0, expected.size()), expected);
        EXPECT_GT(what.size(), expected.size()) << "no call stack";
    }
}

TEST(SliderSetting, MissingEffects)
{
    const std::string fields =
        Range(0, 100) + ",\"variables\":[" + TiltShiftHeight(0, 1) + "," + VignetteWidth(0, 2) + "]";
    SliderSetting lenient = ReadSlider(fields);
    lenient.SetValue(25);
    SliderSetting::Effects effects{Vignette(1.0)};
    EXPECT_FALSE(lenient.LoadValue(effects));
    EXPECT_EQ(lenient.Value(), 25);
    EXPECT_TRUE(lenient.SaveValue(effects)) << "the last variable's effect is present";
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", effects[0]), 0.5);

    SliderSetting strict = ReadSlider(fields, true);
    try {
        strict.LoadValue(effects);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Slider Setting(effectID: " + Proc::SettingsEffectTiltShift::CLASS_ID
                                                  + ", parameter: Height) can't be obtained from effects list!\n",
                                              0),
                  0u);
    }
    EXPECT_THROW(strict.SaveValue(effects), std::invalid_argument);
}

struct DegenerateRow
{
    const char* name;
    std::string fields;
    double parameter;
    bool loads;
    int valueAfterLoad;
    double saved;
};

class SliderDegenerate : public testing::TestWithParam<DegenerateRow>
{};

TEST_P(SliderDegenerate, KeepsTheValueInsteadOfDividingByZero)
{
    const DegenerateRow& row = GetParam();
    for (const bool strict : {false, true}) {
        SliderSetting slider = ReadSlider(row.fields, strict);
        slider.SetValue(40);
        SliderSetting::Effects effects{Vignette(row.parameter)};
        EXPECT_EQ(slider.LoadValue(effects), row.loads);
        EXPECT_EQ(slider.Value(), row.valueAfterLoad);
        slider.SaveValue(effects);
        EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", effects[0]), row.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SliderDegenerate,
    testing::Values(DegenerateRow{"NoVariables", Range(0, 100), 0.3, false, 40, 0.3},
                    DegenerateRow{"FlatVariable", Range(0, 100) + ",\"variables\":[" + VignetteWidth(0.2, 0.2) + "]",
                                  0.3, false, 40, 0.2},
                    DegenerateRow{"FlatSlider", Range(5, 5) + ",\"variables\":[" + VignetteWidth(0.1, 0.9) + "]", 0.3,
                                  true, 5, 0.1},
                    DegenerateRow{"ControlBeyondInt",
                                  Range(0, 1e12) + ",\"variables\":[" + VignetteWidth(0.0, 0.5) + "]", 0.4, false, 40,
                                  2e-11}),
    [](const testing::TestParamInfo<DegenerateRow>& info) { return info.param.name; });

} // namespace
} // namespace Orvane::Glimmora::GlimmoraPresets
