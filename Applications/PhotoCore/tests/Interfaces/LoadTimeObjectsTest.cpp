// The objects the core library sets up while it loads: the meta classes of
// exactly the wrappers that reflect their parameters, the order of effects,
// the default contour colours and the pixel formats of the core's converter.
#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AlphaExtractorSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AutoEnhanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AutoGlareRemoveSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BalanceLumaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BiColorToningSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlackWhiteSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurAdaptiveSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurBokehSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurMotionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurRadialSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceAutoSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorChannelMixerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorFilterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorMixBurnSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorReduceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColoredGlassSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorspaceConverterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CropSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"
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
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsImpl.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmbossSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmptySettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EyeExtendingSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceDetectionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FacePackageSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceThinningSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FishEyeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientPosterizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GrayscaleSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GuidedFilterSettings.h"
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
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RemoveBackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReplaceChromaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroArtefactsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroColorsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RotateSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SegmentationSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SepiaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SharpenSettings.h"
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
#include "Applications/PhotoCore/CoreUtil/Details/CoreTables.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::PhotoCore;

namespace {

/// The class id of a wrapper's parameter class.
template <class P, class X>
const std::string& ParameterClassId(const EffectSettingsImpl<P, X>*)
{
    return P::CLASS_ID;
}

template <class... Wrappers>
std::vector<std::string> ClassIds()
{
    return {ParameterClassId(static_cast<const Wrappers*>(nullptr))...};
}

const std::vector<std::string>& Reflected()
{
    static const std::vector<std::string> ids = ClassIds<
        AcidSettings, AlphaExtractorSettings, AutoEnhanceSettings, BalanceLumaSettings, BiColorToningSettings,
        BlackWhiteSettings, BlendSettings, BlurAdaptiveSettings, BlurBokehSettings, BlurMotionSettings,
        BlurRadialSettings, BlurSettings, CharcoalSettings, ColorBalanceAutoSettings, ColorBalanceSettings,
        ColorChannelMixerSettings, ColorFilterSettings, ColorMixBurnSettings, ColorReduceSettings, ColoredGlassSettings,
        CropSettings, DeepAdjusterSettings, DeepAlignerSettings, DeepAutoRetoucherSettings, DeepColorizerSettings,
        DeepDenoiserSettings, DeepEnhancerSettings, DeepImageEnhancerSettings, DeepLumaUpscalerSettings,
        DeepRestorerExSettings, DeepRestorerSettings, DeepSuperResolutorSettings, DenoiseChromaLumaSettings,
        DenoiseDCTSettings, DenoiseOvercompleteWaveletSettings, DetailsEnhanceExSettings, DetailsEnhanceSettings,
        DirectionalAreaDeformationSettings, DreamscopeSettings, EdgeDetectSettings, EmbossSettings,
        EyeExtendingSettings, FaceDetectionSettings, FaceThinningSettings, FishEyeSettings, FlipSettings,
        GradientPosterizeSettings, GrayscaleSettings, GuidedFilterSettings, HalfToneSettings, HistogramSettings,
        ImplodeSettings, InpaintSettings, InverseDiffusionSettings, LightLeaksSettings, MattingSettings,
        NegateVideoSettings, NoiseVideoSettings, OilPaintSettings, PixelateSettings, PopArtSettings, PosterizeSettings,
        ReduceLocalLumaSettings, RemoveBackgroundSettings, ReplaceChromaSettings, RetroArtefactsSettings,
        RetroColorsSettings, RotateSettings, SegmentationSettings, SepiaSettings, ShapeMaskSettings, SharpenSettings,
        SketchSettings, SmartBlurSettings, SplitToningSettings, TextureSettings, TintTemperatureSettings,
        VibranceSettings, VignetteFilterSettings, WhiteBalanceSettings>();
    return ids;
}

const std::vector<std::string>& NotReflected()
{
    static const std::vector<std::string> ids =
        ClassIds<AutoGlareRemoveSettings, ColorspaceConverterSettings, CutSettings, EffectsPackageWithBrushSettings,
                 EmptySettings, FacePackageSettings, GradientSettings, ResizeSettings, TileSettings, TiltShiftSettings,
                 TransposeSettings, VignetteSettings>();
    return ids;
}

TEST(LoadTime, ExactlyTheEightyReflectingWrappersHaveMetaClasses)
{
    const auto container = GetReflectionContainer();
    const std::set<std::string> reflected(Reflected().begin(), Reflected().end());
    ASSERT_EQ(reflected.size(), 80u) << "two wrappers share a parameter class";
    for (const std::string& id : Reflected())
        EXPECT_TRUE(container->FindMetaClass(id)) << id;
    for (const std::string& id : NotReflected())
        EXPECT_FALSE(container->FindMetaClass(id)) << id;
}

TEST(LoadTime, InverseDiffusionOrdersFirstAndColourBalanceLast)
{
    std::vector<std::string> ids = {Proc::SettingsEffectColorBalance::CLASS_ID,     "EFFECT_SHARPEN",
                                    Proc::SettingsEffectSmartBlur::CLASS_ID,        "EFFECT_BLUR",
                                    Proc::SettingsEffectInverseDiffusion::CLASS_ID, "EFFECT_ACID"};
    std::sort(ids.begin(), ids.end(), CoreUtil::EffectOrderLess());
    EXPECT_EQ(ids, (std::vector<std::string>{Proc::SettingsEffectInverseDiffusion::CLASS_ID, "EFFECT_ACID",
                                             "EFFECT_BLUR", "EFFECT_SHARPEN", Proc::SettingsEffectSmartBlur::CLASS_ID,
                                             Proc::SettingsEffectColorBalance::CLASS_ID}));
    EXPECT_EQ(CoreUtil::GetEffectOrderPriorities().size(), 3u);
    EXPECT_EQ(CoreUtil::GetEffectOrderPriority(Proc::SettingsEffectInverseDiffusion::CLASS_ID), -2147483647);
    EXPECT_EQ(CoreUtil::GetEffectOrderPriority(Proc::SettingsEffectColorBalance::CLASS_ID), 2147483647);
    EXPECT_EQ(CoreUtil::GetEffectOrderPriority("EFFECT_UNKNOWN"), 0);
}

TEST(LoadTime, ContoursArePaintedWhiteThenBlackByDefault)
{
    const std::vector<Proc::Color>& colors = CoreUtil::GetDefaultContourColors();
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0].rgba(), Proc::Color::White(0).rgba());
    EXPECT_EQ(colors[1].rgba(), Proc::Color::Black(0).rgba());
}

TEST(LoadTime, TheCoreConverterMakesRgb24Bgra32AndBgr0)
{
    EXPECT_EQ(Const::CorePixelFormats, (std::vector<PixFmt>{PixFmt(2), PixFmt(28), PixFmt(123)}));
}

} // namespace
