// The member table's rows from the halftone on, with the cut and the tile grid
// (the table's tests are in EffectSettingsMembersTest.cpp).
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/HalfToneSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/HistogramSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ImplodeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InpaintSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InverseDiffusionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/LightLeaksSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/MattingSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NegateVideoSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NoiseVideoSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/OilPaintSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PixelateSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PopArtSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PosterizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReduceLocalLumaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RemoveBackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReplaceChromaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroArtefactsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroColorsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RotateSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SketchSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SmartBlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SplitToningSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TextureSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TiltShiftSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TintTemperatureSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TransposeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VibranceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VignetteFilterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VignetteSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/WhiteBalanceSettings.h"
#include "Applications/PhotoCore/tests/CoreSettings/EffectsSettings/EffectSettingsMemberRow.h"
#include "ConfBridge/ImplNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Orvane;
using namespace Orvane::Testing;
using PhotoCore::IEffectSettings;

namespace {

std::vector<MemberRow> RowsFromHalfTone()
{
    std::vector<MemberRow> rows;
    rows.push_back(Row<PhotoCore::CutSettings, PhotoCore::CutSettingsStub>("Cut", IEffectSettings::ONE_INPUT,
                                                                           std::nullopt, false, nullptr));
    rows.push_back(Row<PhotoCore::FlipSettings, Proc::SettingsEffectFlip>(
        "Flip", IEffectSettings::ONE_INPUT, Properties{{"HorizontalFlip", kBool}, {"VerticalFlip", kBool}}, false,
        [](Proc::SettingsEffectFlip& p) { p.SetVerticalFlip(true); }, true, true));
    rows.push_back(
        Row<PhotoCore::HalfToneSettings, Proc::SettingsEffectHalfTone>("HalfTone", IEffectSettings::ONE_INPUT,
                                                                       Properties{{"Angle", kInt},
                                                                                  {"BackGroundColor", kColour},
                                                                                  {"ColourSize", kDouble},
                                                                                  {"DotColor", kColour},
                                                                                  {"DotSize", kDouble},
                                                                                  {"Threshold", kDouble}},
                                                                       false, [](Proc::SettingsEffectHalfTone& p) {
                                                                           p.SetDotColor(Proc::Color(250, 2, 3, 4));
                                                                           p.SetColourSize(0.25);
                                                                       }));
    rows.push_back(
        Row<PhotoCore::HistogramSettings, Proc::SettingsEffectHistogram>("Histogram", IEffectSettings::ONE_INPUT,
                                                                         Properties{{"Flags", kInt64},
                                                                                    {"HeightLevel", kUInt},
                                                                                    {"HeightScale", kUInt},
                                                                                    {"PixelFormat", kInt},
                                                                                    {"Sharpen", kInt},
                                                                                    {"Width", kUInt}},
                                                                         false, [](Proc::SettingsEffectHistogram& p) {
                                                                             p.SetWidth(512);
                                                                             p.SetFlags(int64_t(1) << 40);
                                                                         }));
    rows.push_back(Row<PhotoCore::ImplodeSettings, Proc::SettingsEffectImplode>(
        "Implode", IEffectSettings::ONE_INPUT, Properties{{"Mode", kEnum}, {"Strength", kDouble}}, false,
        [](Proc::SettingsEffectImplode& p) { p.SetStrength(0.5); }));
    rows.push_back(Row<PhotoCore::InpaintSettings, Proc::SettingsEffectInpaint>(
        "Inpaint", IEffectSettings::TWO_INPUTS, Properties{{"LookupSize", kDouble}, {"PatchSize", kInt}}, false,
        [](Proc::SettingsEffectInpaint& p) {
            p.SetPatchSize(7);
            p.SetLookupSize(2.5);
        }));
    rows.push_back(Row<PhotoCore::InverseDiffusionSettings, Proc::SettingsEffectInverseDiffusion>(
        "InverseDiffusion", IEffectSettings::ONE_INPUT,
        Properties{
            {"Algorithm", kEnum}, {"Alpha", kDouble}, {"Amplitude", kDouble}, {"Edge", kDouble}, {"Sigma", kDouble}},
        true, [](Proc::SettingsEffectInverseDiffusion& p) {
            p.SetAlgorithm(Proc::SettingsEffectInverseDiffusion::Algorithm(1));
            p.SetAmplitude(0.3);
            p.SetSigma(2.0);
        }));
    rows.push_back(Row<PhotoCore::LightLeaksSettings, Proc::SettingsEffectLightLeaks>(
        "LightLeaks", IEffectSettings::ONE_INPUT, Properties{{"Preset", kEnum}}, false,
        [](Proc::SettingsEffectLightLeaks& p) { p.SetPreset(Proc::SettingsEffectLightLeaks::PRESET_RAINBOW); }));
    rows.push_back(Row<PhotoCore::MattingSettings, Proc::SettingsEffectMatting>("Matting", IEffectSettings::ONE_INPUT,
                                                                                Properties{}, false, nullptr, false));
    rows.push_back(Row<PhotoCore::NegateVideoSettings, Proc::SettingsEffectNegateVideo>(
        "NegateVideo", IEffectSettings::ONE_INPUT, Properties{{"Mode", kEnum}}, false,
        [](Proc::SettingsEffectNegateVideo& p) { p.SetMode(Proc::SettingsEffectNegateVideo::MODE_LUMA); }));
    rows.push_back(Row<PhotoCore::NoiseVideoSettings, Proc::SettingsEffectNoiseVideo>(
        "NoiseVideo", IEffectSettings::ONE_INPUT, Properties{{"Method", kEnum}, {"Seed", kInt}, {"Strength", kInt}},
        false, [](Proc::SettingsEffectNoiseVideo& p) {
            p.SetSeed(9);
            p.SetStrength(40);
        }));
    rows.push_back(Row<PhotoCore::OilPaintSettings, Proc::SettingsEffectOilPaint>(
        "OilPaint", IEffectSettings::ONE_INPUT, Properties{{"Radius", kInt}}, false,
        [](Proc::SettingsEffectOilPaint& p) { p.SetRadius(7); }));
    rows.push_back(Row<PhotoCore::PixelateSettings, Proc::SettingsEffectPixelate>(
        "Pixelate", IEffectSettings::ONE_INPUT,
        Properties{{"MethodDownscale", kEnum}, {"MethodUpscale", kEnum}, {"Strength", kDouble}}, false,
        [](Proc::SettingsEffectPixelate& p) {
            p.SetStrength(0.2);
            p.SetMethodUpscale(Proc::SettingsResizer::RESIZE_METHOD_BICUBIC);
        }));
    rows.push_back(Row<PhotoCore::PopArtSettings, Proc::SettingsEffectPopArt>("PopArt", IEffectSettings::ONE_INPUT,
                                                                              Properties{{"AmountHorizontal", kInt},
                                                                                         {"AmountVertical", kInt},
                                                                                         {"DisproportionPolicy", kEnum},
                                                                                         {"Hue", kDouble},
                                                                                         {"InvertScale", kBool},
                                                                                         {"Levels", kInt},
                                                                                         {"Offset", kDouble},
                                                                                         {"Saturation", kDouble},
                                                                                         {"Scale", kDouble}},
                                                                              false, [](Proc::SettingsEffectPopArt& p) {
                                                                                  p.SetLevels(6);
                                                                                  p.SetInvertScale(true);
                                                                                  p.SetHue(30.0);
                                                                              }));
    rows.push_back(Row<PhotoCore::PosterizeSettings, Proc::SettingsEffectPosterize>(
        "Posterize", IEffectSettings::ONE_INPUT, Properties{{"ColorsNumber", kInt}, {"IsPal", kBool}, {"Seed", kInt}},
        false, [](Proc::SettingsEffectPosterize& p) {
            p.SetIsPal(true);
            p.SetColorsNumber(3);
        }));
    rows.push_back(Row<PhotoCore::ReduceLocalLumaSettings, Proc::SettingsEffectReduceLocalLuma>(
        "ReduceLocalLuma", IEffectSettings::TWO_INPUTS,
        Properties{{"Height", kInt}, {"Strength", kDouble}, {"Width", kInt}, {"X", kInt}, {"Y", kInt}}, false,
        [](Proc::SettingsEffectReduceLocalLuma& p) {
            p.SetX(3);
            p.SetStrength(0.5);
        }));
    rows.push_back(Row<PhotoCore::RemoveBackgroundSettings, Proc::SettingsEffectRemoveBackground>(
        "RemoveBackground", IEffectSettings::VAR_INPUTS,
        Properties{{"AdaptValue", kInt},
                   {"Morph", kInt},
                   {"PositionX", kDouble},
                   {"PositionY", kDouble},
                   {"ScaleX", kDouble},
                   {"ScaleY", kDouble},
                   {"Smooth", kInt}},
        false, [](Proc::SettingsEffectRemoveBackground& p) {
            p.SetMorph(2);
            p.SetScaleY(0.5);
        }));
    rows.push_back(Row<PhotoCore::ReplaceChromaSettings, Proc::SettingsEffectReplaceChroma>(
        "ReplaceChroma", IEffectSettings::ONE_INPUT,
        Properties{{"BaseColor", kColour},
                   {"BasePointX", kInt},
                   {"BasePointY", kInt},
                   {"CorrectLuma", kBool},
                   {"KeepLuma", kBool},
                   {"MaxThreshold", kDouble},
                   {"MaxValue", kByte},
                   {"MinThreshold", kDouble},
                   {"MinValue", kByte},
                   {"ReplaceColor", kColour},
                   {"Strength", kByte},
                   {"UseBaseColor", kBool}},
        false, [](Proc::SettingsEffectReplaceChroma& p) {
            p.SetMinValue(10);
            p.SetBaseColor(Proc::Color(9, 8, 7, 6));
        }));
    rows.push_back(Row<PhotoCore::ResizeSettings, Proc::SettingsResizer>(
        "Resize", IEffectSettings::ONE_INPUT, std::nullopt, false, [](Proc::SettingsResizer& p) {
            p.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(640, 480));
            p.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BICUBIC;
            p.cropRight = 3;
        }));
    // The resize always runs in the FFMPEG implementation.
    rows.back().implName = Proc::ImplNames::FFMPEG;
    rows.push_back(Row<PhotoCore::RetroArtefactsSettings, Proc::SettingsEffectRetroArtefacts>(
        "RetroArtefacts", IEffectSettings::ONE_INPUT,
        Properties{
            {"Grain", kUInt}, {"RollerTrack", kUInt}, {"Scratches", kUInt}, {"Shake", kBool}, {"Vignetting", kBool}},
        false, [](Proc::SettingsEffectRetroArtefacts& p) {
            p.SetGrain(30);
            p.SetShake(true);
        }));
    rows.push_back(Row<PhotoCore::RetroColorsSettings, Proc::SettingsEffectRetroColors>(
        "RetroColors", IEffectSettings::ONE_INPUT, Properties{{"Type", kEnum}}, false,
        [](Proc::SettingsEffectRetroColors& p) { p.SetType(Proc::SettingsEffectRetroColors::TYPE_CYANOTYPE); }));
    rows.push_back(Row<PhotoCore::RotateSettings, Proc::SettingsEffectRotate>("Rotate", IEffectSettings::ONE_INPUT,
                                                                              Properties{{"Angle", kDouble},
                                                                                         {"Bilinear", kBool},
                                                                                         {"Color", kColour},
                                                                                         {"Height", kInt},
                                                                                         {"OutputSizeMode", kEnum},
                                                                                         {"Width", kInt}},
                                                                              false, [](Proc::SettingsEffectRotate& p) {
                                                                                  p.SetAngle(12.5);
                                                                                  p.SetColor(
                                                                                      Proc::Color(255, 255, 255, 0));
                                                                              }));
    rows.push_back(
        Row<PhotoCore::ShapeMaskSettings, Proc::SettingsEffectShapeMask>("ShapeMask", IEffectSettings::ONE_INPUT,
                                                                         Properties{{"Background", kByte},
                                                                                    {"BackgroundTilt", kDouble},
                                                                                    {"Foreground", kByte},
                                                                                    {"ForegroundTilt", kDouble},
                                                                                    {"Height", kDouble},
                                                                                    {"RotationAngle", kDouble},
                                                                                    {"Shape", kEnum},
                                                                                    {"Threshold", kDouble},
                                                                                    {"ThresholdMode", kEnum},
                                                                                    {"Width", kDouble},
                                                                                    {"X", kDouble},
                                                                                    {"Y", kDouble}},
                                                                         false, [](Proc::SettingsEffectShapeMask& p) {
                                                                             p.SetForeground(200);
                                                                             p.SetX(0.25);
                                                                         }));
    rows.push_back(Row<PhotoCore::SketchSettings, Proc::SettingsEffectSketch>(
        "Sketch", IEffectSettings::ONE_INPUT, Properties{{"Color", kColour}}, false, [](Proc::SettingsEffectSketch& p) {
            p.SetColor(Proc::Color(30, 40, 50, 255));
            p.GetNoiseSettings().SetStrength(20);
            p.GetMotionSettings().SetAngle(10.0);
            p.GetCharcoalSettings().SetRadius(5);
        }));
    rows.push_back(
        Row<PhotoCore::SmartBlurSettings, Proc::SettingsEffectSmartBlur>("SmartBlur", IEffectSettings::ONE_INPUT,
                                                                         Properties{{"ChromaBlur", kInt},
                                                                                    {"ChromaRadius", kInt},
                                                                                    {"ChromaSharpen", kInt},
                                                                                    {"ChromaThreshold", kInt},
                                                                                    {"LumaBlur", kInt},
                                                                                    {"LumaRadius", kInt},
                                                                                    {"LumaSharpen", kInt},
                                                                                    {"LumaThreshold", kInt}},
                                                                         true, [](Proc::SettingsEffectSmartBlur& p) {
                                                                             p.SetLumaBlur(5);
                                                                             p.SetChromaRadius(100);
                                                                         }));
    rows.push_back(Row<PhotoCore::SplitToningSettings, Proc::SettingsEffectSplitToning>(
        "SplitToning", IEffectSettings::ONE_INPUT, Properties{{"ColorFirst", kColour}, {"ColorSecond", kColour}}, false,
        [](Proc::SettingsEffectSplitToning& p) { p.SetColorFirst(Proc::Color(10, 20, 30, 255)); }));
    rows.push_back(Row<PhotoCore::TextureSettings, Proc::SettingsEffectTexture>(
        "Texture", IEffectSettings::ONE_INPUT,
        Properties{{"Alpha", kDouble}, {"PosX", kDouble}, {"PosY", kDouble}, {"ResizeMode", kEnum}}, false,
        [](Proc::SettingsEffectTexture& p) {
            p.SetAlpha(0.5);
            p.SetTexture(
                Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::Texture, "paper", "/textures"));
            p.SetFlip(Proc::SettingsEffectFlip(true, false));
            p.SetTranspose(Proc::SettingsEffectTranspose(180));
        }));
    rows.push_back(Row<PhotoCore::TileSettings, PhotoCore::TileSettingsStub>("Tile", IEffectSettings::ONE_INPUT,
                                                                             std::nullopt, false, nullptr));
    rows.push_back(Row<PhotoCore::TiltShiftSettings, Proc::SettingsEffectTiltShift>(
        "TiltShift", IEffectSettings::ONE_INPUT, std::nullopt, false, [](Proc::SettingsEffectTiltShift& p) {
            p.SetBlur(50);
            Proc::SettingsEffectShapeMask alpha = p.GetAlpha();
            alpha.SetForeground(10);
            p.SetAlpha(alpha);
        }));
    rows.push_back(Row<PhotoCore::TintTemperatureSettings, Proc::SettingsEffectTintTemperature>(
        "TintTemperature", IEffectSettings::ONE_INPUT, Properties{{"Temperature", kInt}, {"Tint", kInt}}, true,
        [](Proc::SettingsEffectTintTemperature& p) { p.SetTint(5); }));
    rows.push_back(Row<PhotoCore::TransposeSettings, Proc::SettingsEffectTranspose>(
        "Transpose", IEffectSettings::ONE_INPUT, std::nullopt, false,
        [](Proc::SettingsEffectTranspose& p) { p.AddAngle90(); }, true, true));
    rows.push_back(Row<PhotoCore::VibranceSettings, Proc::SettingsEffectVibrance>(
        "Vibrance", IEffectSettings::ONE_INPUT, Properties{{"Strength", kInt}}, true,
        [](Proc::SettingsEffectVibrance& p) { p.SetStrength(-5); }));
    rows.push_back(Row<PhotoCore::VignetteFilterSettings, Proc::SettingsEffectVignetteFilter>(
        "VignetteFilter", IEffectSettings::ONE_INPUT,
        Properties{{"Aspect", kEnum},
                   {"Color", kColour},
                   {"Form", kEnum},
                   {"RExternal", kDouble},
                   {"RInternal", kDouble},
                   {"Smooth", kEnum},
                   {"X0Coord", kDouble},
                   {"Y0Coord", kDouble}},
        false, [](Proc::SettingsEffectVignetteFilter& p) {
            p.SetRInternal(0.3);
            p.SetColor(Proc::Color(1, 2, 3, 4));
        }));
    rows.push_back(Row<PhotoCore::VignetteSettings, Proc::SettingsEffectVignette>(
        "Vignette", IEffectSettings::ONE_INPUT, std::nullopt, false, [](Proc::SettingsEffectVignette& p) {
            p.SetColor(Proc::Color(200, 0, 0, 128));
            Proc::SettingsEffectShapeMask alpha = p.GetAlpha();
            alpha.SetShape(Proc::SettingsEffectShapeMask::Shape(3));
            p.SetAlpha(alpha);
        }));
    rows.push_back(Row<PhotoCore::WhiteBalanceSettings, Proc::SettingsEffectWhiteBalance>(
        "WhiteBalance", IEffectSettings::ONE_INPUT, Properties{{"Color", kColour}}, false,
        [](Proc::SettingsEffectWhiteBalance& p) { p.SetColor(Proc::Color(200, 180, 160, 255)); }));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(PhotoCoreFromHalfTone, EffectSettingsMembers, testing::ValuesIn(RowsFromHalfTone()),
                         MemberRowName);

} // namespace
