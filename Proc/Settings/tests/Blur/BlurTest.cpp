#include "Proc/Settings/tests/Family/EdgeCaseRows.h"
#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"

#include "Proc/Settings/Blur/SettingsEffectAcid.h"
#include "Proc/Settings/Blur/SettingsEffectBlurAdaptive.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Blur/SettingsEffectBlurMotion.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"
#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"
#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"
#include "Proc/Settings/Blur/SettingsEffectDreamscope.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"
#include "Proc/Settings/Blur/SettingsEffectShade.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvane::Proc {
namespace {

using namespace Orvane::Testing;

using namespace EdgeCases;

using Mode = SettingsEffectBlurRadial::Mode;

// ---------------------------------------------------------------------------
// Family contract, one row per class; makers fill every field with a
// non-default value so that the clone check sees each one copied.

SettingsEffectVideoGenerator Stock(int prefix, const std::string& name)
{
    return SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Prefix(prefix), name, "/stock/folder");
}

SettingsEffectShapeMask Mask(double width, double height)
{
    SettingsEffectShapeMask mask;
    mask.SetForeground(0);
    mask.SetBackground(255);
    mask.SetWidth(width);
    mask.SetHeight(height);
    return mask;
}

SettingsEffectCharcoal MakeCharcoal()
{
    SettingsEffectCharcoal s;
    s.SetRadius(4);
    s.SetSigma(1.5);
    return s;
}

SettingsEffectBlurMotion MakeBlurMotion()
{
    SettingsEffectBlurMotion s;
    s.SetRadius(7);
    s.SetSigma(2.5);
    s.SetAngle(45.0);
    return s;
}

SettingsEffectBlurAdaptive MakeBlurAdaptive()
{
    SettingsEffectBlurAdaptive s;
    s.SetRadius(6.0);
    s.SetSigma(2.0);
    return s;
}

SettingsEffectBlurBokeh MakeBokeh()
{
    SettingsEffectBlurBokeh s;
    s.SetBokeh(Stock(2, "heart"));
    s.SetSize(0.1);
    s.SetBokehGain(3.0);
    s.SetImageGain(4.0);
    s.SetStrength(0.6);
    s.SetThreshold(0.4);
    s.SetBokehThreshold(0.7);
    s.SetImageThreshold(0.8);
    return s;
}

SettingsEffectBlurRadial Radial(Mode mode, double x = 0.5, double strength = 0.3)
{
    SettingsEffectBlurRadial s;
    s.SetMode(mode);
    s.SetX(x);
    s.SetY(0.25);
    s.SetStrength(strength);
    s.SetAngle(30.0);
    return s;
}

SettingsEffectBlurRadial MakeBlurRadial()
{
    SettingsEffectBlurRadial s = Radial(Mode::Trace, 0.2);
    s.AddStep(1, 2).AddStep(SettingsEffectBlurRadial::TraceItem(3, 4));
    return s;
}

SettingsEffectColoredGlass MakeColoredGlass()
{
    SettingsEffectColoredGlass s;
    s.SetColor(Color(10, 20, 30, 40));
    s.SetAlpha(128);
    return s;
}

SettingsEffectDirectionalAreaDeformation MakeDeformation()
{
    SettingsEffectDirectionalAreaDeformation s(0.4);
    s.SetFromX(1);
    s.SetFromY(2);
    s.SetToX(3);
    s.SetToY(4);
    s.SetSize(5);
    return s;
}

SettingsEffectDreamscope MakeDreamscope()
{
    SettingsEffectDreamscope s;
    s.SetModelName("candy");
    s.SetModelSuffix(".bin");
    s.SetModel64Bit(false);
    s.SetWorkingSize(512);
    s.SetDenoiseChroma(20);
    s.SetDenoiseBlurRadius(2.0);
    s.SetDenoiseBlurSigma(4);
    return s;
}

SettingsEffectInverseDiffusion InverseDiffusion(int algorithm, double edge)
{
    SettingsEffectInverseDiffusion s(0.5);
    s.SetAlgorithm(SettingsEffectInverseDiffusion::Algorithm(algorithm));
    s.SetEdge(edge);
    s.SetAlpha(0.2);
    s.SetSigma(0.3);
    return s;
}

SettingsEffectPixelate Pixelate(double strength)
{
    SettingsEffectPixelate s;
    s.SetStrength(strength);
    return s;
}

SettingsEffectPixelate MakePixelate()
{
    SettingsEffectPixelate s = Pixelate(8.0);
    s.SetMethodDownscale(SettingsResizer::ResizeMethods(2));
    s.SetMethodUpscale(SettingsResizer::ResizeMethods(3));
    return s;
}

SettingsEffectShade MakeShade()
{
    SettingsEffectShade s;
    s.SetColored(true);
    s.SetAzimuth(30.0);
    s.SetElevation(60.0);
    return s;
}

SettingsEffectSketch MakeSketch()
{
    SettingsEffectSketch s;
    s.SetColor(Color(20, 30, 40, 255));
    s.GetMotionSettings().SetAngle(90.0);
    s.GetCharcoalSettings().SetRadius(5);
    s.GetComposeSettings().SetOperator(SettingsEffectCompose::Operator(3));
    return s;
}

SettingsEffectTexture MakeTexture()
{
    SettingsEffectTexture s;
    s.SetResizeMode(SettingsEffectTexture::ResizeMode::KeepSize);
    s.SetTexture(Stock(1, "paper"));
    s.SetAlpha(0.5);
    s.SetPosX(0.25);
    s.SetPosY(0.75);
    return s;
}

SettingsEffectTiltShift MakeTiltShift()
{
    SettingsEffectTiltShift s;
    s.SetAlpha(Mask(0.3, 0.2));
    s.SetBlur(40);
    s.SetSharpen(10);
    return s;
}

SettingsEffectVignette MakeVignette()
{
    SettingsEffectVignette s;
    s.SetAlpha(Mask(0.8, 0.6));
    s.SetColor(Color(5, 6, 7, 200));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Blur, SettingsFamilyTest,
    ::testing::Values(
        FamilyRow<SettingsEffectAcid>("SettingsEffectAcid", "EFFECT_ACID", [] { return SettingsEffectAcid(3, 1.25); }),
        FamilyRow<SettingsEffectBlurAdaptive>("SettingsEffectBlurAdaptive", "EFFECT_BLUR_ADAPTIVE", MakeBlurAdaptive),
        FamilyRow<SettingsEffectBlurBokeh>("SettingsEffectBlurBokeh", "EFFECT_BLUR_BOKEH", MakeBokeh),
        FamilyRow<SettingsEffectBlurMotion>("SettingsEffectBlurMotion", "EFFECT_BLUR_MOTION", MakeBlurMotion),
        FamilyRow<SettingsEffectBlurRadial>("SettingsEffectBlurRadial", "EFFECT_BLUR_RADIAL", MakeBlurRadial),
        FamilyRow<SettingsEffectCharcoal>("SettingsEffectCharcoal", "EFFECT_CHARCOAL", MakeCharcoal),
        FamilyRow<SettingsEffectColoredGlass>("SettingsEffectColoredGlass", "EFFECT_COLORED_GLASS", MakeColoredGlass),
        FamilyRow<SettingsEffectDirectionalAreaDeformation>("SettingsEffectDirectionalAreaDeformation",
                                                            "EFFECT_DIRECTIONAL_AREA_DEFORMATION", MakeDeformation,
                                                            KeepsBaseIsEqualTo),
        FamilyRow<SettingsEffectDreamscope>("SettingsEffectDreamscope", "EFFECT_DREAMSCOPE", MakeDreamscope),
        FamilyRow<SettingsEffectGuidedFilter>("SettingsEffectGuidedFilter", "EFFECT_GUIDED_FILTER",
                                              [] { return SettingsEffectGuidedFilter(4, 1, 0.01); }),
        FamilyRow<SettingsEffectImplode>("SettingsEffectImplode", "EFFECT_IMPLODE",
                                         [] { return SettingsEffectImplode(35.0, SettingsEffectImplode::Mode(1)); }),
        FamilyRow<SettingsEffectInverseDiffusion>("SettingsEffectInverseDiffusion", "EFFECT_INVERSE_DIFFUSION",
                                                  [] { return InverseDiffusion(1, 0.7); }, KeepsBaseIsEqualTo),
        FamilyRow<SettingsEffectMorphology>("SettingsEffectMorphology", "EFFECT_MORPHOLOGY",
                                            [] {
                                                return SettingsEffectMorphology(SettingsEffectMorphology::Operation(2), 3,
                                                                                SettingsEffectMorphology::Kernel(1), 5);
                                            }),
        FamilyRow<SettingsEffectPixelate>("SettingsEffectPixelate", "EFFECT_PIXELATE", MakePixelate),
        FamilyRow<SettingsEffectShade>("SettingsEffectShade", "EFFECT_SHADE", MakeShade),
        FamilyRow<SettingsEffectSketch>("SettingsEffectSketch", "EFFECT_SKETCH", MakeSketch),
        FamilyRow<SettingsEffectTexture>("SettingsEffectTexture", "EFFECT_TEXTURE", MakeTexture),
        FamilyRow<SettingsEffectTiltShift>("SettingsEffectTiltShift", "EFFECT_TILT_SHIFT", MakeTiltShift),
        FamilyRow<SettingsEffectVignette>("SettingsEffectVignette", "EFFECT_VIGNETTE", MakeVignette)),
    Testing::RowName());

// The remapping class never compares equal, so it cannot join the shared rows'
// clone check; its id, clone and bad cast are checked here.
TEST(BlurFamily, RemappingClassIdCloneAndBadCast)
{
    EXPECT_EQ(SettingsEffectRemapping::CLASS_ID, "EFFECT_REMAPPING");
    const SettingsEffectRemapping original(
        [](int32_t x, int32_t y) { return std::make_pair(static_cast<float>(x) * 2.0f, static_cast<float>(y)); });
    EXPECT_EQ(&original.GetClassId(), &SettingsEffectRemapping::CLASS_ID);

    std::unique_ptr<Settings> clone(original.Clone());
    const auto* copy = dynamic_cast<const SettingsEffectRemapping*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->GetFunction());
    EXPECT_EQ(copy->GetFunction()(3, 4), std::make_pair(6.0f, 4.0f));

    const ForeignSettings foreign;
    ExpectIsEqualToThrowsBadCast(original, foreign);
}

// ---------------------------------------------------------------------------
// Tolerance, emptiness, mode and default edge cases, one row each.

/// Every comparison of the two objects throws std::logic_error "Unknown mode".
template <class T>
EdgeCase ThrowsUnknownMode(std::string name, std::function<T()> makeA, std::function<T()> makeB)
{
    return {std::move(name), [=] {
                const T a = makeA();
                const T b = makeB();
                for (const auto& compare : std::vector<std::function<void()>>{
                         [&] { (void)(a == b); }, [&] { (void)(a != b); }, [&] { (void)a.IsEqualTo(b); }}) {
                    try {
                        compare();
                        ADD_FAILURE() << "no exception";
                    }
                    catch (const std::logic_error& e) {
                        EXPECT_STREQ(e.what(), "Unknown mode");
                    }
                }
            }};
}

SettingsEffectGuidedFilter GuidedFilterWithEpsilon(double epsilon)
{
    return SettingsEffectGuidedFilter(10, -1, epsilon);
}

INSTANTIATE_TEST_SUITE_P(
    Blur, SettingsEdgeCaseTest,
    ::testing::Values(
        // Defaults: which are empty.
        Default<SettingsEffectGuidedFilter>("GuidedFilterDefaultIsEmpty", true),
        Empty<SettingsEffectGuidedFilter>("GuidedFilterEpsilonBeyondToleranceIsNotEmpty",
                                          [] { return GuidedFilterWithEpsilon(2e-5); }, false),
        Empty<SettingsEffectGuidedFilter>("GuidedFilterDepthZeroIsEmpty",
                                          [] { return SettingsEffectGuidedFilter(10, 0, 0.1); }, true),
        Default<SettingsEffectBlurBokeh>("BlurBokehDefaultIsEmpty", true),
        Default<SettingsEffectTexture>("TextureDefaultIsEmpty", true),
        Default<SettingsEffectDreamscope>("DreamscopeDefaultIsEmpty", true),
        Default<SettingsEffectMorphology>("MorphologyDefaultIsEmpty", true),
        Default<SettingsEffectBlurAdaptive>("BlurAdaptiveDefaultIsNotEmpty", false),
        Default<SettingsEffectAcid>("AcidDefaultIsEmpty", true),
        Default<SettingsEffectCharcoal>("CharcoalDefaultIsEmpty", true),
        Default<SettingsEffectBlurMotion>("BlurMotionDefaultIsEmpty", true),
        Default<SettingsEffectColoredGlass>("ColoredGlassDefaultIsEmpty", true),
        Default<SettingsEffectImplode>("ImplodeDefaultIsEmpty", true),
        Default<SettingsEffectInverseDiffusion>("InverseDiffusionDefaultIsEmpty", true),
        Default<SettingsEffectDirectionalAreaDeformation>("DirectionalAreaDeformationDefaultIsEmpty", true),
        Default<SettingsEffectBlurRadial>("BlurRadialDefaultIsEmpty", true),
        // Classes that keep the base emptiness always run.
        Default<SettingsEffectShade>("ShadeKeepsBaseIsEmpty", false),
        Default<SettingsEffectSketch>("SketchKeepsBaseIsEmpty", false),
        Default<SettingsEffectRemapping>("RemappingKeepsBaseIsEmpty", false),

        Empty<SettingsEffectBlurBokeh>("BlurBokehFilledIsNotEmpty", MakeBokeh, false),
        Empty<SettingsEffectBlurBokeh>("BlurBokehWithoutPictureIsEmpty",
                                       [] {
                                           SettingsEffectBlurBokeh s = MakeBokeh();
                                           s.SetBokeh(Stock(2, ""));
                                           return s;
                                       },
                                       true),
        Empty<SettingsEffectBlurBokeh>("BlurBokehSizeNearZeroIsEmpty",
                                       [] {
                                           SettingsEffectBlurBokeh s = MakeBokeh();
                                           s.SetSize(-1e-5);
                                           return s;
                                       },
                                       true),
        Empty<SettingsEffectTexture>("TextureFilledIsNotEmpty", MakeTexture, false),
        Empty<SettingsEffectTexture>("TextureAlphaNearZeroIsEmpty",
                                     [] {
                                         SettingsEffectTexture s = MakeTexture();
                                         s.SetAlpha(1e-5);
                                         return s;
                                     },
                                     true),
        Empty<SettingsEffectDreamscope>("DreamscopeZeroWorkingSizeIsEmpty",
                                        [] {
                                            SettingsEffectDreamscope s = MakeDreamscope();
                                            s.SetWorkingSize(0);
                                            return s;
                                        },
                                        true),
        Empty<SettingsEffectMorphology>("MorphologyWithOperationIsNotEmpty",
                                        [] { return SettingsEffectMorphology(SettingsEffectMorphology::Operation(4)); },
                                        false),
        Empty<SettingsEffectMorphology>("MorphologyZeroIterationsIsEmpty",
                                        [] {
                                            return SettingsEffectMorphology(SettingsEffectMorphology::Operation(4), 0);
                                        },
                                        true),
        Empty<SettingsEffectBlurAdaptive>("BlurAdaptiveSigmaNearZeroIsEmpty",
                                          [] {
                                              SettingsEffectBlurAdaptive s;
                                              s.SetSigma(1e-6);
                                              return s;
                                          },
                                          true),

        // Pixelate: one-sided emptiness and strict equality.
        Empty<SettingsEffectPixelate>("PixelateNegativeStrengthIsEmpty", [] { return Pixelate(-2.0); }, true),
        Empty<SettingsEffectPixelate>("PixelateStrengthBeyondToleranceIsNotEmpty", [] { return Pixelate(2e-5); },
                                      false),
        Equal<SettingsEffectPixelate>("PixelateWithinToleranceIsEqual", [] { return Pixelate(0.5); },
                                      [] { return Pixelate(0.500009); }, true),
        Equal<SettingsEffectPixelate>("PixelateBeyondToleranceIsNotEqual", [] { return Pixelate(0.5); },
                                      [] { return Pixelate(0.50002); }, false),
        Equal<SettingsEffectPixelate>("PixelateMethodsCount", MakePixelate,
                                      [] {
                                          SettingsEffectPixelate s = MakePixelate();
                                          s.SetMethodUpscale(SettingsResizer::ResizeMethods(4));
                                          return s;
                                      },
                                      false),

        // Tolerance of the plain double fields.
        Equal<SettingsEffectAcid>("AcidSigmaWithinToleranceIsEqual", [] { return SettingsEffectAcid(2, 0.5); },
                                  [] { return SettingsEffectAcid(2, 0.50001); }, true),
        Equal<SettingsEffectAcid>("AcidSigmaBeyondToleranceIsNotEqual", [] { return SettingsEffectAcid(2, 0.5); },
                                  [] { return SettingsEffectAcid(2, 0.50002); }, false),
        Equal<SettingsEffectShade>("ShadeColoredCounts", MakeShade,
                                   [] {
                                       SettingsEffectShade s = MakeShade();
                                       s.SetColored(false);
                                       return s;
                                   },
                                   false),

        // Dreamscope compares name, 64-bit flag and working size only.
        Equal<SettingsEffectDreamscope>("DreamscopeSuffixAndDenoiseDoNotCount", MakeDreamscope,
                                        [] {
                                            SettingsEffectDreamscope s = MakeDreamscope();
                                            s.SetModelSuffix(".t7");
                                            s.SetDenoiseChroma(1);
                                            s.SetDenoiseBlurRadius(9.0);
                                            s.SetDenoiseBlurSigma(2);
                                            return s;
                                        },
                                        true),
        Equal<SettingsEffectDreamscope>("DreamscopeModelNameCounts", MakeDreamscope,
                                        [] {
                                            SettingsEffectDreamscope s = MakeDreamscope();
                                            s.SetModelName("Candy");
                                            return s;
                                        },
                                        false),

        // Inverse diffusion: algorithm 0 reads the amplitude only.
        Equal<SettingsEffectInverseDiffusion>("InverseDiffusionAlgorithm0IgnoresEdge",
                                              [] { return InverseDiffusion(0, 1.0); },
                                              [] { return InverseDiffusion(0, 2.0); }, true, false),
        Equal<SettingsEffectInverseDiffusion>("InverseDiffusionAlgorithm1ComparesEdge",
                                              [] { return InverseDiffusion(1, 1.0); },
                                              [] { return InverseDiffusion(1, 2.0); }, false, false),

        // Directional area deformation compares only through operator==.
        Equal<SettingsEffectDirectionalAreaDeformation>("DirectionalAreaDeformationSizeCounts", MakeDeformation,
                                                        [] {
                                                            auto s = MakeDeformation();
                                                            s.SetSize(6);
                                                            return s;
                                                        },
                                                        false, false),

        // Radial blur: the mode picks the parameters that count.
        Equal<SettingsEffectBlurRadial>("BlurRadialLinearIgnoresX", [] { return Radial(Mode::Linear, 0.1); },
                                        [] { return Radial(Mode::Linear, 0.9); }, true),
        Equal<SettingsEffectBlurRadial>("BlurRadialZoomComparesX", [] { return Radial(Mode::Zoom, 0.1); },
                                        [] { return Radial(Mode::Zoom, 0.9); }, false),
        Equal<SettingsEffectBlurRadial>("BlurRadialTraceComparesSteps",
                                        [] { return Radial(Mode::Trace).AddStep(1, 2).AddStep(3, 4); },
                                        [] { return Radial(Mode::Trace).AddStep(1, 2).AddStep(3, 5); }, false),
        Equal<SettingsEffectBlurRadial>("BlurRadialTraceIgnoresStrength",
                                        [] { return Radial(Mode::Trace, 0.5, 0.1).AddStep(1, 2); },
                                        [] { return Radial(Mode::Trace, 0.7, 0.9).AddStep(1, 2); }, true),
        Equal<SettingsEffectBlurRadial>("BlurRadialDifferentModesAreNotEqual", [] { return Radial(Mode::Zoom); },
                                        [] { return Radial(Mode(5)); }, false),
        ThrowsUnknownMode<SettingsEffectBlurRadial>("BlurRadialMode5ThrowsUnknownMode", [] { return Radial(Mode(5)); },
                                                    [] { return Radial(Mode(5)); }),
        Empty<SettingsEffectBlurRadial>("BlurRadialMode5EmptinessTestsStrength",
                                        [] { return Radial(Mode(5), 0.5, 0.0); }, true),
        Empty<SettingsEffectBlurRadial>("BlurRadialMode5WithStrengthIsNotEmpty",
                                        [] { return Radial(Mode(5), 0.5, 0.2); }, false),
        Empty<SettingsEffectBlurRadial>("BlurRadialTraceWithoutStepsIsEmpty",
                                        [] { return Radial(Mode::Trace, 0.5, 0.9); }, true),
        EdgeCase{"BlurRadialAddStepAppendsAndChains",
                 [] {
                     SettingsEffectBlurRadial s;
                     SettingsEffectBlurRadial& same = s.AddStep(3, 4);
                     EXPECT_EQ(&same, &s);
                     ASSERT_EQ(s.GetTrace().size(), 1u);
                     EXPECT_EQ(s.GetTrace()[0], SettingsEffectBlurRadial::TraceItem(3, 4));
                     EXPECT_TRUE(s.IsEmpty()); // mode 0 with strength 0
                     s.SetMode(Mode::Trace);
                     EXPECT_FALSE(s.IsEmpty());
                     s.SetSteps({});
                     EXPECT_TRUE(s.IsEmpty());
                 }},

        // Sketch: members compared in order; an unknown shared motion mode throws.
        Equal<SettingsEffectSketch>("SketchMotionCounts", MakeSketch,
                                    [] {
                                        SettingsEffectSketch s = MakeSketch();
                                        s.GetMotionSettings().SetStrength(0.5);
                                        return s;
                                    },
                                    false),
        Equal<SettingsEffectSketch>("SketchComposeCounts", MakeSketch,
                                    [] {
                                        SettingsEffectSketch s = MakeSketch();
                                        s.GetComposeSettings().SetOperator(SettingsEffectCompose::Operator(8));
                                        return s;
                                    },
                                    false),
        ThrowsUnknownMode<SettingsEffectSketch>("SketchMotionMode5ThrowsUnknownMode",
                                                [] {
                                                    SettingsEffectSketch s;
                                                    s.GetMotionSettings().SetMode(Mode(5));
                                                    return s;
                                                },
                                                [] {
                                                    SettingsEffectSketch s;
                                                    s.GetMotionSettings().SetMode(Mode(5));
                                                    return s;
                                                }),
        Equal<SettingsEffectSketch>("SketchColourDifferenceStopsBeforeMotion",
                                    [] {
                                        SettingsEffectSketch s;
                                        s.GetMotionSettings().SetMode(Mode(5));
                                        return s;
                                    },
                                    [] {
                                        SettingsEffectSketch s;
                                        s.SetColor(Color::White());
                                        s.GetMotionSettings().SetMode(Mode(5));
                                        return s;
                                    },
                                    false),
        EdgeCase{"SketchDefaults",
                 [] {
                     const SettingsEffectSketch s;
                     EXPECT_EQ(s.GetColor(), Color(0, 0, 0, 255));
                     const SettingsEffectBlurRadial& motion = s.GetMotionSettings();
                     EXPECT_EQ(motion.GetMode(), Mode::Linear);
                     EXPECT_DOUBLE_EQ(motion.GetX(), 0.5);
                     EXPECT_DOUBLE_EQ(motion.GetY(), 0.5);
                     EXPECT_DOUBLE_EQ(motion.GetStrength(), 0.1);
                     EXPECT_DOUBLE_EQ(motion.GetAngle(), 135.0);
                     EXPECT_TRUE(motion.GetTrace().empty());
                     EXPECT_EQ(s.GetCharcoalSettings().GetRadius(), 3);
                     EXPECT_DOUBLE_EQ(s.GetCharcoalSettings().GetSigma(), 3.0);
                     EXPECT_EQ(static_cast<int>(s.GetComposeSettings().GetOperator()), 8);
                     EXPECT_TRUE(s.GetNoiseSettings() == SettingsEffectNoiseVideo(100, SettingsEffectNoiseVideo::Method(0)));
                 }},

        // Texture: the position counts.
        Equal<SettingsEffectTexture>("TexturePosYCounts", MakeTexture,
                                     [] {
                                         SettingsEffectTexture s = MakeTexture();
                                         s.SetPosY(0.5);
                                         return s;
                                     },
                                     false),
        Equal<SettingsEffectTexture>("TextureFolderCounts", MakeTexture,
                                     [] {
                                         SettingsEffectTexture s = MakeTexture();
                                         s.SetTexture(SettingsEffectVideoGenerator(
                                             SettingsEffectVideoGenerator::Prefix(1), "paper", "/other"));
                                         return s;
                                     },
                                     false),
        EdgeCase{"StockDefaultsOfBokehAndTexture",
                 [] {
                     EXPECT_EQ(static_cast<int>(SettingsEffectBlurBokeh().GetBokeh().GetPrefix()), 2);
                     EXPECT_EQ(static_cast<int>(SettingsEffectTexture().GetTexture().GetPrefix()), 1);
                     EXPECT_TRUE(SettingsEffectTexture().GetTexture().GetName().empty());
                     EXPECT_DOUBLE_EQ(SettingsEffectTexture().GetPosX(), 0.5);
                     EXPECT_DOUBLE_EQ(SettingsEffectBlurBokeh().GetSize(), 0.05);
                     EXPECT_DOUBLE_EQ(SettingsEffectBlurBokeh().GetBokehThreshold(), 0.75);
                 }},

        // Tilt-shift and vignette: emptiness through the mask.
        Empty<SettingsEffectTiltShift>("TiltShiftDefaultIsNotEmpty", [] { return SettingsEffectTiltShift(); }, false),
        Empty<SettingsEffectTiltShift>("TiltShiftNoBlurNoSharpenIsEmptyWhateverMask",
                                       [] {
                                           SettingsEffectTiltShift s = MakeTiltShift();
                                           s.SetBlur(0);
                                           s.SetSharpen(0);
                                           return s;
                                       },
                                       true),
        Empty<SettingsEffectTiltShift>("TiltShiftSharpenAloneIsNotEmpty",
                                       [] {
                                           SettingsEffectTiltShift s = MakeTiltShift();
                                           s.SetBlur(0);
                                           return s;
                                       },
                                       false),
        Empty<SettingsEffectTiltShift>("TiltShiftMaskCoveringFrameIsEmpty",
                                       [] {
                                           SettingsEffectTiltShift s;
                                           s.SetAlpha(Mask(3.0, 3.0));
                                           return s;
                                       },
                                       true),
        Empty<SettingsEffectTiltShift>("TiltShiftEqualMaskValuesIsEmpty",
                                       [] {
                                           SettingsEffectTiltShift s;
                                           SettingsEffectShapeMask mask = s.GetAlpha();
                                           mask.SetForeground(255);
                                           s.SetAlpha(mask);
                                           return s;
                                       },
                                       true),
        Default<SettingsEffectVignette>("VignetteDefaultIsNotEmpty", false),
        Empty<SettingsEffectVignette>("VignetteMaskCoveringFrameIsEmpty",
                                      [] {
                                          SettingsEffectVignette s;
                                          s.SetAlpha(Mask(3.0, 3.0));
                                          return s;
                                      },
                                      true),
        EdgeCase{"TiltShiftAndVignetteMaskDefaults",
                 [] {
                     const SettingsEffectTiltShift tiltShift;
                     const SettingsEffectShapeMask& tilt = tiltShift.GetAlpha();
                     EXPECT_EQ(tilt.GetForeground(), 0);
                     EXPECT_EQ(tilt.GetBackground(), 255);
                     SettingsEffectShapeMask expected;
                     expected.SetForeground(0);
                     expected.SetBackground(255);
                     EXPECT_TRUE(tilt == expected);
                     EXPECT_TRUE(SettingsEffectVignette().GetAlpha() == expected);
                     EXPECT_EQ(tiltShift.GetBlur(), 100);
                     EXPECT_EQ(tiltShift.GetSharpen(), 0);
                 }},
        EdgeCase{"TiltShiftPartialComparisons",
                 [] {
                     SettingsEffectTiltShift a = MakeTiltShift();
                     SettingsEffectTiltShift b = MakeTiltShift();
                     b.SetBlur(41);
                     EXPECT_TRUE(a.IsAlphaEqual(b));
                     EXPECT_FALSE(a.IsBlurEqual(b));
                     EXPECT_FALSE(a == b);
                     b = MakeTiltShift();
                     b.SetAlpha(Mask(0.31, 0.2));
                     EXPECT_FALSE(a.IsAlphaEqual(b));
                     EXPECT_TRUE(a.IsBlurEqual(b));
                     EXPECT_FALSE(a.IsEqualTo(b));
                 }},

        // Remapping never compares equal, not even with itself.
        EdgeCase{"RemappingNeverEqual",
                 [] {
                     const SettingsEffectRemapping s;
                     EXPECT_FALSE(s == s);
                     EXPECT_TRUE(s != s);
                     EXPECT_FALSE(s.IsEqualTo(s));
                 }},

        // Defaults of the constructors with default arguments.
        EdgeCase{"ConstructorDefaults",
                 [] {
                     const SettingsEffectGuidedFilter guided;
                     EXPECT_EQ(guided.GetRadius(), 10);
                     EXPECT_EQ(guided.GetDepth(), -1);
                     EXPECT_DOUBLE_EQ(guided.GetEpsilon(), 1e-5);
                     const SettingsEffectMorphology morphology;
                     EXPECT_EQ(static_cast<int>(morphology.GetOperation()), 0);
                     EXPECT_EQ(morphology.GetIterations(), 1);
                     EXPECT_EQ(static_cast<int>(morphology.GetKernel()), 0);
                     EXPECT_EQ(morphology.GetKernelSize(), 2);
                     const SettingsEffectInverseDiffusion diffusion(0.3);
                     EXPECT_DOUBLE_EQ(diffusion.GetAmplitude(), 0.3);
                     EXPECT_DOUBLE_EQ(diffusion.GetEdge(), 1.0);
                     const SettingsEffectPixelate pixelate;
                     EXPECT_EQ(static_cast<int>(pixelate.GetMethodDownscale()), 1);
                     EXPECT_EQ(static_cast<int>(pixelate.GetMethodUpscale()), 4);
                     const SettingsEffectDreamscope dreamscope;
                     EXPECT_EQ(dreamscope.GetModelSuffix(), ".t7");
                     EXPECT_TRUE(dreamscope.GetModel64Bit());
                     EXPECT_EQ(dreamscope.GetWorkingSize(), 768);
                     EXPECT_DOUBLE_EQ(SettingsEffectAcid().GetSigma(), 0.5);
                     EXPECT_EQ(SettingsEffectDirectionalAreaDeformation(0.2).GetToY(), 0);
                 }}),
    Orvane::Testing::RowName());

} // namespace
} // namespace Orvane::Proc
