// The parameter classes of the stylising effects: copies and clones are equal,
// a class compares only with itself, and floating-point fields compare within
// 1e-5.
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectHalfTone.h"
#include "ParamCore/SettingsEffectLightLeaks.h"
#include "ParamCore/SettingsEffectNegateVideo.h"
#include "ParamCore/SettingsEffectOilPaint.h"
#include "ParamCore/SettingsEffectPopArt.h"
#include "ParamCore/SettingsEffectPosterize.h"
#include "ParamCore/SettingsEffectRetroArtefacts.h"
#include "ParamCore/SettingsEffectRetroColors.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "ParamCore/SettingsEffectVignetteFilter.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Orvane::Proc;

namespace {

struct StylisingRow
{
    const char* name;
    std::function<std::unique_ptr<Settings>()> changed; ///< differs from the default
    std::function<std::unique_ptr<Settings>()> near; ///< the change moved by 5e-6, or null
    std::function<std::unique_ptr<Settings>()> beyond; ///< the change moved by 2e-5, or null
    std::function<std::unique_ptr<Settings>()> byDefault;
};

template <class T>
StylisingRow Row(const char* name, std::function<void(T&, double)> change, bool floating = true)
{
    using Maker = std::function<std::unique_ptr<Settings>()>;
    const auto make = [change](double delta) -> Maker {
        return [change, delta]() -> std::unique_ptr<Settings> {
            auto settings = std::make_unique<T>();
            change(*settings, delta);
            return settings;
        };
    };
    return StylisingRow{name, make(0.0), floating ? make(5e-6) : Maker(), floating ? make(2e-5) : Maker(),
                        [] { return std::unique_ptr<Settings>(std::make_unique<T>()); }};
}

class StylisingSettingsTest : public testing::TestWithParam<StylisingRow>
{};

TEST_P(StylisingSettingsTest, ClonesCompareEqualAndOtherClassesThrow)
{
    const std::unique_ptr<Settings> settings = GetParam().changed();
    const std::unique_ptr<Settings> clone(settings->Clone());
    EXPECT_EQ(typeid(*clone), typeid(*settings));
    EXPECT_EQ(clone->GetClassId(), settings->GetClassId());
    EXPECT_TRUE(clone->IsEqualTo(*settings));
    EXPECT_THROW(settings->IsEqualTo(SettingsEffectFlip()), std::bad_cast);
    EXPECT_FALSE(settings->IsEqualTo(*GetParam().byDefault())) << "the change must be one the class compares";
}

class StylisingSettingsTolerance : public StylisingSettingsTest
{};

TEST_P(StylisingSettingsTolerance, FloatingFieldsCompareWithinTheTolerance)
{
    const std::unique_ptr<Settings> settings = GetParam().changed();
    EXPECT_TRUE(settings->IsEqualTo(*GetParam().near()));
    EXPECT_FALSE(settings->IsEqualTo(*GetParam().beyond()));
}

std::vector<StylisingRow> Rows()
{
    return {Row<SettingsEffectHalfTone>("HalfTone",
                                        [](SettingsEffectHalfTone& s, double d) {
                                            s.SetDotColor(Color(1, 2, 3, 4));
                                            s.SetThreshold(0.25 + d);
                                        }),
            Row<SettingsEffectLightLeaks>(
                "LightLeaks",
                [](SettingsEffectLightLeaks& s, double) { s.SetPreset(SettingsEffectLightLeaks::PRESET_COLD); }, false),
            Row<SettingsEffectNegateVideo>(
                "NegateVideo",
                [](SettingsEffectNegateVideo& s, double) { s.SetMode(SettingsEffectNegateVideo::MODE_CHROMA); }, false),
            Row<SettingsEffectOilPaint>(
                "OilPaint", [](SettingsEffectOilPaint& s, double) { s.SetRadius(9); }, false),
            Row<SettingsEffectPopArt>("PopArt",
                                      [](SettingsEffectPopArt& s, double d) {
                                          s.SetLevels(3);
                                          s.SetScale(2.0 + d);
                                      }),
            Row<SettingsEffectPosterize>(
                "Posterize", [](SettingsEffectPosterize& s, double) { s.SetIsPal(true); }, false),
            Row<SettingsEffectRetroArtefacts>(
                "RetroArtefacts", [](SettingsEffectRetroArtefacts& s, double) { s.SetScratches(4000000000u); }, false),
            Row<SettingsEffectRetroColors>(
                "RetroColors",
                [](SettingsEffectRetroColors& s, double) { s.SetType(SettingsEffectRetroColors::TYPE_TECHNICOLOR); },
                false),
            Row<SettingsEffectRotate>("Rotate",
                                      [](SettingsEffectRotate& s, double d) {
                                          s.SetOutputSizeMode(SettingsEffectRotate::OUTPUT_SIZE_BOUNDING);
                                          s.SetAngle(-30.0 + d);
                                      }),
            Row<SettingsEffectSmartBlur>(
                "SmartBlur", [](SettingsEffectSmartBlur& s, double) { s.SetChromaSharpen(3); }, false),
            Row<SettingsEffectVignetteFilter>("VignetteFilter", [](SettingsEffectVignetteFilter& s, double d) {
                s.SetColor(Color::White());
                s.SetRExternal(0.75 + d);
            })};
}

std::vector<StylisingRow> FloatingRows()
{
    std::vector<StylisingRow> rows;
    for (const StylisingRow& row : Rows())
        if (row.near)
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ParamCore, StylisingSettingsTest, testing::ValuesIn(Rows()), Orvane::Testing::RowName());
INSTANTIATE_TEST_SUITE_P(ParamCore, StylisingSettingsTolerance, testing::ValuesIn(FloatingRows()),
                         Orvane::Testing::RowName());

TEST(StylisingSettingsTest, ClassIdsAreDistinct)
{
    const std::set<std::string> ids = {SettingsEffectHalfTone::CLASS_ID,       SettingsEffectLightLeaks::CLASS_ID,
                                       SettingsEffectNegateVideo::CLASS_ID,    SettingsEffectOilPaint::CLASS_ID,
                                       SettingsEffectPopArt::CLASS_ID,         SettingsEffectPosterize::CLASS_ID,
                                       SettingsEffectRetroArtefacts::CLASS_ID, SettingsEffectRetroColors::CLASS_ID,
                                       SettingsEffectRotate::CLASS_ID,         SettingsEffectSmartBlur::CLASS_ID,
                                       SettingsEffectVignetteFilter::CLASS_ID, SettingsEffectFlip::CLASS_ID};
    EXPECT_EQ(ids.size(), 12u);
}

TEST(StylisingSettingsTest, SmartBlurIsEmptyWithoutBlurOrSharpening)
{
    SettingsEffectSmartBlur blur;
    blur.SetLumaRadius(100);
    blur.SetChromaThreshold(20);
    EXPECT_TRUE(blur.IsEmpty());
    blur.SetChromaBlur(-1);
    EXPECT_FALSE(blur.IsEmpty());
}

} // namespace
