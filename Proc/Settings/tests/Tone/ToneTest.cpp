#include "Proc/Settings/tests/Family/EdgeCaseRows.h"
#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"

#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"
#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"
#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhanceEx.h"
#include "Proc/Settings/Tone/SettingsEffectGradient.h"
#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"
#include "Proc/Settings/Tone/SettingsEffectSepia.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Orvane::Proc {
namespace {

using namespace Orvane::Testing;

using namespace EdgeCases;

// ---------------------------------------------------------------------------
// Family contract, one row per class; makers fill every field with a
// non-default value so that the clone check sees each one copied.

SettingsEffectBalanceLuma MakeBalanceLuma()
{
    return SettingsEffectBalanceLuma(-10, 20, 5, true);
}

template <class T>
T MakeToning()
{
    T s;
    s.SetColorFirst(Color(10, 20, 30, 40));
    s.SetColorSecond(Color(200, 150, 100, 250));
    return s;
}

SettingsEffectBlackWhite MakeBlackWhite()
{
    SettingsEffectBlackWhite s;
    s.SetThreshold(0.3);
    s.SetBlack(Color(1, 2, 3, 4));
    s.SetWhite(Color(250, 251, 252, 253));
    return s;
}

SettingsEffectColorBalanceAuto MakeColorBalanceAuto()
{
    SettingsEffectColorBalanceAuto s;
    s.SetWhiteBalance(true);
    s.SetLightBalance(true);
    s.SetExposure(-3);
    return s;
}

SettingsEffectColorReduce MakeColorReduce()
{
    SettingsEffectColorReduce s;
    s.SetThreshold(0.8);
    s.SetReducedColor(SettingsEffectColorReduce::ReducedColor::Blue);
    return s;
}

SettingsEffectHistogram MakeHistogram()
{
    SettingsEffectHistogram s;
    s.SetWidth(512);
    s.SetHeightLevel(60);
    s.SetHeightScale(8);
    s.SetSharpen(3);
    s.SetPixelFormat(7);
    s.SetFlags(0x5);
    return s;
}

SettingsEffectReplaceChroma MakeReplaceChroma()
{
    SettingsEffectReplaceChroma s(Color(10, 200, 30, 255), Color(40, 50, 60, 70));
    s.SetStrength(128);
    s.SetMaxValue(240);
    s.SetMinValue(16);
    s.SetMaxThreshold(0.7);
    s.SetMinThreshold(0.2);
    s.SetUseBaseColor(false);
    s.SetKeepLuma(false);
    s.SetCorrectLuma(true);
    s.SetBasePointX(12);
    s.SetBasePointY(34);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Tone, SettingsFamilyTest,
    ::testing::Values(
        FamilyRow<SettingsEffectAutoEnhance>("SettingsEffectAutoEnhance", "EFFECT_AUTO_ENHANCE",
                                             [] { return SettingsEffectAutoEnhance(42.5); }),
        FamilyRow<SettingsEffectBalanceLuma>("SettingsEffectBalanceLuma", "EFFECT_BALANCE_LUMA", MakeBalanceLuma),
        FamilyRow<SettingsEffectBiColorToning>("SettingsEffectBiColorToning", "EFFECT_BI_COLOR_TONING",
                                               MakeToning<SettingsEffectBiColorToning>, KeepsBaseIsEqualTo),
        FamilyRow<SettingsEffectBlackWhite>("SettingsEffectBlackWhite", "EFFECT_BLACK_WHITE", MakeBlackWhite),
        FamilyRow<SettingsEffectCLAHE>("SettingsEffectCLAHE", "EFFECT_CLAHE", [] { return SettingsEffectCLAHE(2.5); }),
        FamilyRow<SettingsEffectColorBalanceAuto>("SettingsEffectColorBalanceAuto", "EFFECT_COLOR_BALANCE_AUTO",
                                                  MakeColorBalanceAuto),
        FamilyRow<SettingsEffectColorReduce>("SettingsEffectColorReduce", "EFFECT_COLOR_REDUCE", MakeColorReduce),
        FamilyRow<SettingsEffectDetailsEnhance>("SettingsEffectDetailsEnhance", "EFFECT_DETAILS",
                                                [] {
                                                    SettingsEffectDetailsEnhance s;
                                                    s.SetStrength(17);
                                                    return s;
                                                }),
        FamilyRow<SettingsEffectDetailsEnhanceEx>("SettingsEffectDetailsEnhanceEx", "EFFECT_DETAILS_EX",
                                                  [] {
                                                      SettingsEffectDetailsEnhanceEx s;
                                                      s.SetStrength(0.75);
                                                      return s;
                                                  }),
        FamilyRow<SettingsEffectGradient>("SettingsEffectGradient", "EFFECT_GRADIENT",
                                          [] {
                                              SettingsEffectGradient s;
                                              s.AddGradient({0, Color::Black()}).AddGradient({255, Color(9, 8, 7, 6)});
                                              return s;
                                          }),
        FamilyRow<SettingsEffectGradientPosterize>("SettingsEffectGradientPosterize", "EFFECT_GRADIENT_POSTERIZE",
                                                   [] {
                                                       SettingsEffectGradientPosterize s;
                                                       s.SetColorCount(6);
                                                       return s;
                                                   }),
        FamilyRow<SettingsEffectGrayscale>("SettingsEffectGrayscale", "EFFECT_GRAYSCALE",
                                           [] { return SettingsEffectGrayscale(SettingsEffectGrayscale::Method(2)); }),
        FamilyRow<SettingsEffectHistogram>("SettingsEffectHistogram", "EFFECT_HISTOGRAM", MakeHistogram),
        FamilyRow<SettingsEffectReduceLocalLuma>("SettingsEffectReduceLocalLuma", "EFFECT_REDUCE_LOCAL_LUMA",
                                                 [] { return SettingsEffectReduceLocalLuma(1, 2, 30, 40, 0.5); }),
        FamilyRow<SettingsEffectReplaceChroma>("SettingsEffectReplaceChroma", "EFFECT_REPLACE_CHROMA",
                                               MakeReplaceChroma),
        FamilyRow<SettingsEffectSepia>("SettingsEffectSepia", "EFFECT_SEPIA",
                                       [] {
                                           SettingsEffectSepia s;
                                           s.SetThreshold(0.5);
                                           return s;
                                       }),
        FamilyRow<SettingsEffectSplitToning>("SettingsEffectSplitToning", "EFFECT_SPLIT_TONING",
                                             MakeToning<SettingsEffectSplitToning>, KeepsBaseIsEqualTo),
        FamilyRow<SettingsEffectTintTemperature>("SettingsEffectTintTemperature", "EFFECT_TINT_TEMPERATURE",
                                                 [] {
                                                     SettingsEffectTintTemperature s;
                                                     s.SetTint(-5);
                                                     s.SetTemperature(12);
                                                     return s;
                                                 }),
        FamilyRow<SettingsEffectVibrance>("SettingsEffectVibrance", "EFFECT_VIBRANCE",
                                          [] {
                                              SettingsEffectVibrance s;
                                              s.SetStrength(-30);
                                              return s;
                                          }),
        FamilyRow<SettingsEffectWhiteBalance>("SettingsEffectWhiteBalance", "EFFECT_WHITE_BALANCE_PHOTO",
                                              [] { return SettingsEffectWhiteBalance(Color(90, 100, 110, 5)); })),
    Testing::RowName());

// ---------------------------------------------------------------------------
// Tolerance, emptiness and default edge cases, one row each.

SettingsEffectSepia Sepia(double threshold)
{
    SettingsEffectSepia s;
    s.SetThreshold(threshold);
    return s;
}

SettingsEffectWhiteBalance WhiteBalance(Color color)
{
    return SettingsEffectWhiteBalance(color);
}

uint32_t HistogramWidthAfter(uint32_t width)
{
    SettingsEffectHistogram s;
    s.SetWidth(width);
    return s.GetWidth();
}

bool IntensityDefault(double intensity)
{
    return SettingsEffectAutoEnhance(intensity).IsIntensityDefault();
}

INSTANTIATE_TEST_SUITE_P(
    Tone, SettingsEdgeCaseTest,
    ::testing::Values(
        // White balance: empty exactly for a neutral grey, opacity ignored.
        Default<SettingsEffectWhiteBalance>("WhiteBalanceDefaultIsEmpty", true),
        Empty<SettingsEffectWhiteBalance>("WhiteBalanceTintedIsNotEmpty", [] { return WhiteBalance(Color(40, 40, 41)); },
                                          false),
        Empty<SettingsEffectWhiteBalance>("WhiteBalanceGreyWithoutOpacityIsEmpty",
                                          [] { return WhiteBalance(Color(40, 40, 40, 0)); }, true),
        Equal<SettingsEffectWhiteBalance>("WhiteBalanceOpacityCountsInEquality",
                                          [] { return WhiteBalance(Color(1, 2, 3, 4)); },
                                          [] { return WhiteBalance(Color(1, 2, 3, 5)); }, false),

        // Defaults that are empty, and the two that are not.
        Default<SettingsEffectGrayscale>("GrayscaleDefaultIsEmpty", true),
        Default<SettingsEffectSepia>("SepiaDefaultIsEmpty", true),
        Default<SettingsEffectGradientPosterize>("GradientPosterizeDefaultIsEmpty", true),
        Default<SettingsEffectVibrance>("VibranceDefaultIsEmpty", true),
        Default<SettingsEffectDetailsEnhance>("DetailsEnhanceDefaultIsEmpty", true),
        Default<SettingsEffectDetailsEnhanceEx>("DetailsEnhanceExDefaultIsEmpty", true),
        Default<SettingsEffectCLAHE>("CLAHEDefaultIsEmpty", true),
        Default<SettingsEffectTintTemperature>("TintTemperatureDefaultIsEmpty", true),
        Default<SettingsEffectColorBalanceAuto>("ColorBalanceAutoDefaultIsEmpty", true),
        Default<SettingsEffectBalanceLuma>("BalanceLumaDefaultIsEmpty", true),
        Default<SettingsEffectGradient>("GradientDefaultIsEmpty", true),
        Default<SettingsEffectReplaceChroma>("ReplaceChromaDefaultIsNotEmpty", false),
        Default<SettingsEffectReduceLocalLuma>("ReduceLocalLumaDefaultIsNotEmpty", false),
        // Classes that keep the base emptiness always run.
        Default<SettingsEffectAutoEnhance>("AutoEnhanceKeepsBaseIsEmpty", false),
        Default<SettingsEffectBiColorToning>("BiColorToningKeepsBaseIsEmpty", false),
        Default<SettingsEffectSplitToning>("SplitToningKeepsBaseIsEmpty", false),
        Default<SettingsEffectBlackWhite>("BlackWhiteKeepsBaseIsEmpty", false),
        Default<SettingsEffectColorReduce>("ColorReduceKeepsBaseIsEmpty", false),
        Default<SettingsEffectHistogram>("HistogramKeepsBaseIsEmpty", false),

        // Near zero is -1e-5 <= v <= 1e-5, both ends included.
        Empty<SettingsEffectSepia>("SepiaAtToleranceIsEmpty", [] { return Sepia(1e-5); }, true),
        Empty<SettingsEffectSepia>("SepiaBeyondToleranceIsNotEmpty", [] { return Sepia(2e-5); }, false),
        Empty<SettingsEffectCLAHE>("CLAHENegativeToleranceIsEmpty", [] { return SettingsEffectCLAHE(-1e-5); }, true),
        Empty<SettingsEffectReduceLocalLuma>("ReduceLocalLumaZeroStrengthIsEmpty",
                                             [] { return SettingsEffectReduceLocalLuma(5, 5, 10, 10, 0.0); }, true),
        Empty<SettingsEffectBalanceLuma>("BalanceLumaAutoContrastAloneIsNotEmpty",
                                         [] { return SettingsEffectBalanceLuma(0, 0, 0, true); }, false),
        Empty<SettingsEffectColorBalanceAuto>("ColorBalanceAutoExposureAloneIsNotEmpty",
                                              [] {
                                                  SettingsEffectColorBalanceAuto s;
                                                  s.SetExposure(1);
                                                  return s;
                                              },
                                              false),
        Empty<SettingsEffectReplaceChroma>("ReplaceChromaZeroStrengthIsEmpty",
                                           [] {
                                               SettingsEffectReplaceChroma s;
                                               s.SetStrength(0);
                                               return s;
                                           },
                                           true),
        Empty<SettingsEffectGrayscale>("GrayscaleWithMethodIsNotEmpty",
                                       [] { return SettingsEffectGrayscale(SettingsEffectGrayscale::Method(1)); }, false),

        // Doubles match within the absolute 1e-5, both ends included.
        Equal<SettingsEffectSepia>("SepiaWithinToleranceIsEqual", [] { return Sepia(0.5); },
                                   [] { return Sepia(0.500009); }, true),
        Equal<SettingsEffectSepia>("SepiaBeyondToleranceIsNotEqual", [] { return Sepia(0.5); },
                                   [] { return Sepia(0.50002); }, false),
        Equal<SettingsEffectAutoEnhance>("AutoEnhanceWithinToleranceIsEqual",
                                         [] { return SettingsEffectAutoEnhance(100.0); },
                                         [] { return SettingsEffectAutoEnhance(100.000005); }, true),
        Equal<SettingsEffectBlackWhite>("BlackWhiteColoursCount",
                                        [] { return MakeBlackWhite(); },
                                        [] {
                                            SettingsEffectBlackWhite s = MakeBlackWhite();
                                            s.SetWhite(Color::White());
                                            return s;
                                        },
                                        false),
        Equal<SettingsEffectColorReduce>("ColorReduceChannelCounts", [] { return MakeColorReduce(); },
                                         [] {
                                             SettingsEffectColorReduce s = MakeColorReduce();
                                             s.SetReducedColor(SettingsEffectColorReduce::ReducedColor::Red);
                                             return s;
                                         },
                                         false),
        Equal<SettingsEffectReplaceChroma>("ReplaceChromaThresholdsMatchWithinTolerance", MakeReplaceChroma,
                                           [] {
                                               SettingsEffectReplaceChroma s = MakeReplaceChroma();
                                               s.SetMaxThreshold(s.GetMaxThreshold() + 5e-6);
                                               s.SetMinThreshold(s.GetMinThreshold() - 5e-6);
                                               return s;
                                           },
                                           true),
        Equal<SettingsEffectReplaceChroma>("ReplaceChromaBasePointCounts", MakeReplaceChroma,
                                           [] {
                                               SettingsEffectReplaceChroma s = MakeReplaceChroma();
                                               s.SetBasePointY(35);
                                               return s;
                                           },
                                           false),
        Equal<SettingsEffectHistogram>("HistogramFlagsCount", MakeHistogram,
                                       [] {
                                           SettingsEffectHistogram s = MakeHistogram();
                                           s.SetFlags(-1);
                                           return s;
                                       },
                                       false),
        Equal<SettingsEffectGradient>("GradientSameStopsAreEqual",
                                      [] { return SettingsEffectGradient({{0, Color::Black()}, {255, Color::White()}}); },
                                      [] {
                                          SettingsEffectGradient s;
                                          s.AddGradient({255, Color::White()}).AddGradient({0, Color::Black()});
                                          return s;
                                      },
                                      true),
        Equal<SettingsEffectGradient>("GradientStopColourCounts",
                                      [] { return SettingsEffectGradient({128, Color(1, 2, 3)}); },
                                      [] { return SettingsEffectGradient({128, Color(1, 2, 4)}); }, false),
        Equal<SettingsEffectGradient>("GradientStopCountCounts",
                                      [] { return SettingsEffectGradient({128, Color(1, 2, 3)}); },
                                      [] {
                                          SettingsEffectGradient s({128, Color(1, 2, 3)});
                                          s.AddGradient({129, Color(1, 2, 3)});
                                          return s;
                                      },
                                      false),
        // The toning classes compare colours only through operator==.
        Equal<SettingsEffectBiColorToning>("BiColorToningEqualColoursKeepBaseIsEqualTo",
                                           MakeToning<SettingsEffectBiColorToning>,
                                           MakeToning<SettingsEffectBiColorToning>, true, false),
        Equal<SettingsEffectSplitToning>("SplitToningDifferentColoursAreNotEqual",
                                         MakeToning<SettingsEffectSplitToning>,
                                         [] { return SettingsEffectSplitToning(); }, false, false),

        // Histogram keeps its sizes even; an odd value goes up by one, wrapping.
        EdgeCase{"HistogramWidth255Gives256", [] { EXPECT_EQ(HistogramWidthAfter(255), 256u); }},
        EdgeCase{"HistogramWidth256Stays", [] { EXPECT_EQ(HistogramWidthAfter(256), 256u); }},
        EdgeCase{"HistogramWidthLargestWrapsToZero", [] { EXPECT_EQ(HistogramWidthAfter(4294967295u), 0u); }},
        EdgeCase{"HistogramHeightsRoundUpToEven",
                 [] {
                     SettingsEffectHistogram s;
                     s.SetHeightLevel(51);
                     s.SetHeightScale(13);
                     s.SetSharpen(3);
                     EXPECT_EQ(s.GetHeightLevel(), 52u);
                     EXPECT_EQ(s.GetHeightScale(), 14u);
                     EXPECT_EQ(s.GetSharpen(), 3);
                 }},
        EdgeCase{"HistogramDefaults",
                 [] {
                     const SettingsEffectHistogram s;
                     EXPECT_EQ(s.GetWidth(), 256u);
                     EXPECT_EQ(s.GetHeightLevel(), 50u);
                     EXPECT_EQ(s.GetHeightScale(), 12u);
                     EXPECT_EQ(s.GetSharpen(), -1);
                     EXPECT_EQ(s.GetPixelFormat(), 2);
                     EXPECT_EQ(s.GetFlags(), -1);
                 }},

        // Gradient stops: an existing level keeps its colour; calls chain.
        EdgeCase{"AddGradientKeepsExistingStop",
                 [] {
                     SettingsEffectGradient s({10, Color(1, 1, 1)});
                     SettingsEffectGradient& same = s.AddGradient({10, Color(2, 2, 2)});
                     EXPECT_EQ(&same, &s);
                     ASSERT_EQ(s.GetGradient().size(), 1u);
                     EXPECT_EQ(s.GetGradient().at(10), Color(1, 1, 1));
                 }},
        EdgeCase{"GradientFromMapKeepsKeyOrder",
                 [] {
                     const SettingsEffectGradient s({{200, Color::White()}, {3, Color::Black()}});
                     ASSERT_EQ(s.GetGradient().size(), 2u);
                     EXPECT_EQ(s.GetGradient().begin()->first, 3);
                 }},

        // Auto enhance default intensity: 99.99999 to 100.00001.
        EdgeCase{"IntensityDefaultAtUpperBound", [] { EXPECT_TRUE(IntensityDefault(100.00001)); }},
        EdgeCase{"IntensityDefaultBeyondUpperBound", [] { EXPECT_FALSE(IntensityDefault(100.00002)); }},
        EdgeCase{"IntensityDefaultAtLowerBound", [] { EXPECT_TRUE(IntensityDefault(99.99999)); }},
        EdgeCase{"IntensityDefaultOfDefaultObject", [] { EXPECT_TRUE(SettingsEffectAutoEnhance().IsIntensityDefault()); }},

        // Defaults of the classes with many fields.
        EdgeCase{"ReplaceChromaDefaults",
                 [] {
                     const SettingsEffectReplaceChroma s;
                     // Opacity code 0 still makes opaque colours.
                     EXPECT_EQ(s.GetReplaceColor(), Color(255, 255, 255, 255));
                     EXPECT_EQ(s.GetBaseColor(), Color(0, 0, 0, 255));
                     EXPECT_EQ(s.GetStrength(), 255);
                     EXPECT_EQ(s.GetMaxValue(), 255);
                     EXPECT_EQ(s.GetMinValue(), 0);
                     EXPECT_DOUBLE_EQ(s.GetMaxThreshold(), 0.0);
                     EXPECT_DOUBLE_EQ(s.GetMinThreshold(), 1.0);
                     EXPECT_TRUE(s.GetUseBaseColor());
                     EXPECT_TRUE(s.GetKeepLuma());
                     EXPECT_FALSE(s.GetCorrectLuma());
                     EXPECT_EQ(s.GetBasePointX(), 0);
                     EXPECT_EQ(s.GetBasePointY(), 0);
                 }},
        EdgeCase{"ReplaceChromaColourConstructorKeepsOtherDefaults",
                 [] {
                     const SettingsEffectReplaceChroma s(Color(1, 2, 3), Color(4, 5, 6));
                     EXPECT_EQ(s.GetReplaceColor(), Color(1, 2, 3));
                     EXPECT_EQ(s.GetBaseColor(), Color(4, 5, 6));
                     EXPECT_EQ(s.GetStrength(), 255);
                     EXPECT_DOUBLE_EQ(s.GetMinThreshold(), 1.0);
                 }},
        EdgeCase{"ToningDefaultsAreBlackAndWhite",
                 [] {
                     const SettingsEffectBiColorToning s;
                     EXPECT_EQ(s.GetColorFirst(), Color(0, 0, 0, 255));
                     EXPECT_EQ(s.GetColorSecond(), Color(255, 255, 255, 255));
                 }},
        EdgeCase{"BlackWhiteAndColorReduceDefaults",
                 [] {
                     EXPECT_DOUBLE_EQ(SettingsEffectBlackWhite().GetThreshold(), 0.5);
                     EXPECT_DOUBLE_EQ(SettingsEffectColorReduce().GetThreshold(), 1.2);
                     EXPECT_EQ(static_cast<int>(SettingsEffectColorReduce().GetReducedColor()), 0);
                     EXPECT_DOUBLE_EQ(SettingsEffectAutoEnhance().GetIntensity(), 100.0);
                     EXPECT_DOUBLE_EQ(SettingsEffectReduceLocalLuma().GetStrength(), 1.0);
                 }},
        EdgeCase{"AssignmentCopiesEveryField",
                 [] {
                     SettingsEffectReplaceChroma target;
                     target = MakeReplaceChroma();
                     EXPECT_TRUE(target == MakeReplaceChroma());
                     EXPECT_EQ(target.GetMinValue(), 16);
                     EXPECT_TRUE(target.GetCorrectLuma());
                 }}),
    Orvane::Testing::RowName());

} // namespace
} // namespace Orvane::Proc
