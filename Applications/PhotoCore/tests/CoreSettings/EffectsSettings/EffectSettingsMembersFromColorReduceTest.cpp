// The member table's rows for the members from the colour reduction to the
// guided filter, with the segmentation, the sepia and the sharpening. The
// table's tests are in EffectSettingsMembersTest.cpp; members with forms or
// rules of their own have tests in EffectSettingsMemberRulesTest.cpp.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorReduceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColoredGlassSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorspaceConverterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CropSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAdjusterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAlignerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAutoRetoucherSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepColorizerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepDenoiserSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepEnhancerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepImageEnhancerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepLumaUpscalerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerExSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepSuperResolutorSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseChromaLumaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseDCTSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseOvercompleteWaveletSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceExSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DirectionalAreaDeformationSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DreamscopeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EdgeDetectSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmbossSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EyeExtendingSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceDetectionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FacePackageSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceThinningSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FishEyeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientPosterizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GrayscaleSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GuidedFilterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SegmentationSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SepiaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectFacePackage.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SharpenSettings.h"
#include "Applications/PhotoCore/tests/CoreSettings/EffectsSettings/EffectSettingsMemberRow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Orvane;
using namespace Orvane::Testing;
using PhotoCore::IEffectSettings;

namespace {

constexpr int kText = 14;

std::vector<MemberRow> RowsFromColorReduce()
{
    return {
        Row<PhotoCore::ColorReduceSettings, Proc::SettingsEffectColorReduce>(
            "ColorReduce", IEffectSettings::ONE_INPUT, Properties{{"ReducedColor", kEnum}, {"Threshold", kDouble}},
            false,
            [](Proc::SettingsEffectColorReduce& p) {
                p.SetThreshold(2.5);
                p.SetReducedColor(Proc::SettingsEffectColorReduce::Blue);
            }),
        Row<PhotoCore::ColoredGlassSettings, Proc::SettingsEffectColoredGlass>(
            "ColoredGlass", IEffectSettings::ONE_INPUT, Properties{{"Alpha", kInt}, {"Color", kColour}}, false,
            [](Proc::SettingsEffectColoredGlass& p) {
                p.SetAlpha(-40);
                p.SetColor(Proc::Color(1, 2, 3, 4));
            }),
        Row<PhotoCore::ColorspaceConverterSettings, Proc::SettingsColorspaceConverter>(
            "ColorspaceConverter", IEffectSettings::ONE_INPUT, std::nullopt, false,
            [](Proc::SettingsColorspaceConverter& p) {
                p.AddPixFmt(PIX_FMT_BGRA);
                p.AddPixFmt(PIX_FMT_GRAY8);
                p.SetPadColor(1, 2, 3);
                p.hasAlpha = true;
            }),
        Row<PhotoCore::CropSettings, Proc::SettingsEffectCrop>(
            "Crop", IEffectSettings::ONE_INPUT,
            Properties{{"Height", kColour}, {"Width", kColour}, {"X", kColour}, {"Y", kColour}}, false,
            [](Proc::SettingsEffectCrop& p) { p = Proc::SettingsEffectCrop(5, 4294967295u, 300, 200); }, true, true),
        Row<PhotoCore::DeepAdjusterSettings, Proc::SettingsEffectDeepAdjuster>("DeepAdjuster",
                                                                               IEffectSettings::ONE_INPUT,
                                                                               Properties{{"Brightness", kInt},
                                                                                          {"Contrast", kInt},
                                                                                          {"Exposure", kInt},
                                                                                          {"Highlights", kInt},
                                                                                          {"Shadows", kInt},
                                                                                          {"Vibrance", kInt}},
                                                                               false, nullptr),
        Row<PhotoCore::DeepAlignerSettings, Proc::SettingsEffectDeepAligner>("DeepAligner", IEffectSettings::ONE_INPUT,
                                                                             Properties{}, false, nullptr),
        Row<PhotoCore::DeepAutoRetoucherSettings, Proc::SettingsEffectDeepAutoRetoucher>(
            "DeepAutoRetoucher", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepColorizerSettings, Proc::SettingsEffectDeepColorizer>(
            "DeepColorizer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepDenoiserSettings, Proc::SettingsEffectDeepDenoiser>(
            "DeepDenoiser", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepEnhancerSettings, Proc::SettingsEffectDeepEnhancer>(
            "DeepEnhancer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepImageEnhancerSettings, Proc::SettingsEffectDeepImageEnhancer>(
            "DeepImageEnhancer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepLumaUpscalerSettings, Proc::SettingsEffectDeepLumaUpscaler>(
            "DeepLumaUpscaler", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepRestorerExSettings, Proc::SettingsEffectDeepRestorerEx>(
            "DeepRestorerEx", IEffectSettings::ONE_INPUT, Properties{{"OverlapX", kInt}, {"OverlapY", kInt}}, false,
            nullptr),
        Row<PhotoCore::DeepRestorerSettings, Proc::SettingsEffectDeepRestorer>(
            "DeepRestorer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DeepSuperResolutorSettings, Proc::SettingsEffectDeepSuperResolutor>(
            "DeepSuperResolutor", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::DenoiseChromaLumaSettings, Proc::SettingsEffectDenoiseChromaLuma>(
            "DenoiseChromaLuma", IEffectSettings::ONE_INPUT,
            Properties{{"ChromaStrength", kDouble},
                       {"ChromaStrengthTemporal", kDouble},
                       {"LumaStrength", kDouble},
                       {"LumaStrengthTemporal", kDouble}},
            false, [](Proc::SettingsEffectDenoiseChromaLuma& p) { p.SetLumaStrengthTemporal(1.5); }),
        Row<PhotoCore::DenoiseDCTSettings, Proc::SettingsEffectDenoiseDCT>(
            "DenoiseDCT", IEffectSettings::ONE_INPUT,
            Properties{{"BlockSizeBits", kInt}, {"OverlapSize", kInt}, {"Sigma", kDouble}}, false,
            [](Proc::SettingsEffectDenoiseDCT& p) { p.SetOverlapSize(3); }),
        Row<PhotoCore::DenoiseOvercompleteWaveletSettings, Proc::SettingsEffectDenoiseOvercompleteWavelet>(
            "DenoiseOvercompleteWavelet", IEffectSettings::ONE_INPUT,
            Properties{{"ChromaStrength", kDouble}, {"Depth", kInt}, {"LumaStrength", kDouble}}, false,
            [](Proc::SettingsEffectDenoiseOvercompleteWavelet& p) { p.SetDepth(5); }),
        Row<PhotoCore::DetailsEnhanceExSettings, Proc::SettingsEffectDetailsEnhanceEx>(
            "DetailsEnhanceEx", IEffectSettings::ONE_INPUT, Properties{{"Strength", kDouble}}, false,
            [](Proc::SettingsEffectDetailsEnhanceEx& p) { p.SetStrength(0.7); }),
        Row<PhotoCore::DetailsEnhanceSettings, Proc::SettingsEffectDetailsEnhance>(
            "DetailsEnhance", IEffectSettings::ONE_INPUT, Properties{{"Strength", kInt}}, true,
            [](Proc::SettingsEffectDetailsEnhance& p) { p.SetStrength(-3); }),
        Row<PhotoCore::DirectionalAreaDeformationSettings, Proc::SettingsEffectDirectionalAreaDeformation>(
            "DirectionalAreaDeformation", IEffectSettings::ONE_INPUT,
            Properties{
                {"FromX", kInt}, {"FromY", kInt}, {"Size", kInt}, {"Strength", kDouble}, {"ToX", kInt}, {"ToY", kInt}},
            false,
            [](Proc::SettingsEffectDirectionalAreaDeformation& p) {
                p.SetToY(40);
                p.SetStrength(0.5);
            }),
        Row<PhotoCore::DreamscopeSettings, Proc::SettingsEffectDreamscope>("Dreamscope", IEffectSettings::ONE_INPUT,
                                                                           Properties{{"DenoiseBlurRadius", kDouble},
                                                                                      {"DenoiseBlurSigma", kInt},
                                                                                      {"DenoiseChroma", kInt},
                                                                                      {"Model64Bit", kBool},
                                                                                      {"ModelName", kText},
                                                                                      {"WorkingSize", kInt}},
                                                                           false,
                                                                           [](Proc::SettingsEffectDreamscope& p) {
                                                                               p.SetModelName("starry night");
                                                                               p.SetModel64Bit(false);
                                                                           }),
        Row<PhotoCore::EdgeDetectSettings, Proc::SettingsEffectEdgeDetect>(
            "EdgeDetect", IEffectSettings::ONE_INPUT,
            Properties{{"HighThreshold", kDouble}, {"LowThreshold", kDouble}, {"Mode", kEnum}}, false,
            [](Proc::SettingsEffectEdgeDetect& p) { p.SetMode(Proc::SettingsEffectEdgeDetect::Canny); }),
        Row<PhotoCore::EffectsPackageWithBrushSettings, PhotoCore::SettingsEffectMaskBlender>(
            "EffectsPackageWithBrush", IEffectSettings::ONE_INPUT, std::nullopt, true,
            [](PhotoCore::SettingsEffectMaskBlender& p) {
                p.SetBackgroundEffects({PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(3, 0.5))});
                p.SetForegroundEffects({PhotoCore::SharpenSettings::CreateBase()});
                p.SetBlendingStrength(128);
                Proc::SettingsEffectShapeMask alpha = p.GetAlpha();
                alpha.SetX(0.25);
                p.SetAlpha(alpha);
                p.SetOptimizationMode(PhotoCore::SettingsEffectMaskBlender::SizeOptimization(2));
            }),
        Row<PhotoCore::EmbossSettings, Proc::SettingsEffectEmboss>(
            "Emboss", IEffectSettings::ONE_INPUT, Properties{{"Colored", kBool}, {"X", kInt}, {"Y", kInt}}, false,
            [](Proc::SettingsEffectEmboss& p) {
                p.SetColored(true);
                p.SetY(-2);
            }),
        Row<PhotoCore::EyeExtendingSettings, Proc::SettingsEffectEyeExtending>(
            "EyeExtending", IEffectSettings::ONE_INPUT, Properties{{"Strength", kDouble}}, false,
            [](Proc::SettingsEffectEyeExtending& p) {
                p.SetEyes(Proc::Face::Eyes(
                    Proc::Face::Eye(Proc::Face::FaceItemBase({{10, 20}, {30, 40}}), Proc::Face::Pupil(20, 30))));
                p.SetStrength(0.25);
            }),
        Row<PhotoCore::FaceDetectionSettings, Proc::SettingsEffectFaceDetection>(
            "FaceDetection", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
        Row<PhotoCore::FacePackageSettings, PhotoCore::SettingsEffectFacePackage>(
            "FacePackage", IEffectSettings::ONE_INPUT, std::nullopt, false,
            [](PhotoCore::SettingsEffectFacePackage& p) {
                p.SetCurrentFace(1);
                const Proc::Face::Outline outline(Proc::Face::FaceItemBase({{1, 2}, {3, 4}}));
                p.SetFaces(
                    {{Proc::Face(outline, {}, {}, {}, {}, {{0, 0}, {9, 9}}), PhotoCore::SepiaSettings::CreateBase()},
                     {Proc::Face(), nullptr}});
            }),
        Row<PhotoCore::FaceThinningSettings, Proc::SettingsEffectFaceThinning>(
            "FaceThinning", IEffectSettings::ONE_INPUT, Properties{{"Strength", kDouble}}, false,
            [](Proc::SettingsEffectFaceThinning& p) {
                p.SetFaceContour(Proc::Face::Outline(Proc::Face::FaceItemBase({{1, 1}, {5, 8}, {9, 1}})));
                p.SetStrength(-0.5);
            }),
        Row<PhotoCore::FishEyeSettings, Proc::SettingsEffectFishEye>(
            "FishEye", IEffectSettings::ONE_INPUT, Properties{{"Deviation", kDouble}}, false,
            [](Proc::SettingsEffectFishEye& p) { p.SetDeviation(0.9); }),
        Row<PhotoCore::GradientPosterizeSettings, Proc::SettingsEffectGradientPosterize>(
            "GradientPosterize", IEffectSettings::ONE_INPUT, Properties{{"ColorCount", kByte}}, false,
            [](Proc::SettingsEffectGradientPosterize& p) { p.SetColorCount(9); }),
        Row<PhotoCore::GradientSettings, Proc::SettingsEffectGradient>(
            "Gradient", IEffectSettings::ONE_INPUT, std::nullopt, false,
            [](Proc::SettingsEffectGradient& p) {
                p.AddGradient({0, Proc::Color::Black()});
                p.AddGradient({255, Proc::Color(255, 255, 255, 128)});
            }),
        Row<PhotoCore::GrayscaleSettings, Proc::SettingsEffectGrayscale>(
            "Grayscale", IEffectSettings::ONE_INPUT, Properties{{"Method", kEnum}}, false,
            [](Proc::SettingsEffectGrayscale& p) { p.SetMethod(Proc::SettingsEffectGrayscale::Method(2)); }),
        Row<PhotoCore::GuidedFilterSettings, Proc::SettingsEffectGuidedFilter>(
            "GuidedFilter", IEffectSettings::ONE_INPUT,
            Properties{{"Depth", kInt}, {"Epsilon", kDouble}, {"Radius", kInt}}, false,
            [](Proc::SettingsEffectGuidedFilter& p) { p.SetRadius(4); }, false),
        Row<PhotoCore::SegmentationSettings, Proc::SettingsEffectSegmentation>(
            "Segmentation", IEffectSettings::TWO_INPUTS,
            Properties{{"Algorithm", kEnum},
                       {"Alpha", kInt},
                       {"Background", kInt},
                       {"Foreground", kInt},
                       {"KeepSelection", kBool},
                       {"Smooth", kInt}},
            false,
            [](Proc::SettingsEffectSegmentation& p) {
                p.SetSmooth(3);
                p.SetKeepSelection(!p.GetKeepSelection());
            }),
        Row<PhotoCore::SepiaSettings, Proc::SettingsEffectSepia>(
            "Sepia", IEffectSettings::ONE_INPUT, Properties{{"Threshold", kDouble}}, false,
            [](Proc::SettingsEffectSepia& p) { p.SetThreshold(0.3); }),
        Row<PhotoCore::SharpenSettings, Proc::SettingsEffectSharpen>(
            "Sharpen", IEffectSettings::ONE_INPUT, Properties{{"Level", kDouble}}, false,
            [](Proc::SettingsEffectSharpen& p) { p.SetLevel(1.5); })};
}

INSTANTIATE_TEST_SUITE_P(PhotoCoreFromColorReduce, EffectSettingsMembers, testing::ValuesIn(RowsFromColorReduce()),
                         MemberRowName);

} // namespace
