#include "EffectsGlimmoraPhotoExport.h"

#include "ConfBridge/ImplNames.h"
#include "EffectsGlimmoraPhotoExport.h"
#include "ParamCore/SettingsEffectOilPaint.h"
#include "Proc/Effects/EffectsPhoto/AutoEnhance.h"
#include "Proc/Effects/EffectsPhoto/AutoGlareRemove.h"
#include "Proc/Effects/EffectsPhoto/BalanceLuma.h"
#include "Proc/Effects/EffectsPhoto/BiColorToning.h"
#include "Proc/Effects/EffectsPhoto/BlackWhite.h"
#include "Proc/Effects/EffectsPhoto/BlendPalette.h"
#include "Proc/Effects/EffectsPhoto/BlurBokeh.h"
#include "Proc/Effects/EffectsPhoto/BlurRadial.h"
#include "Proc/Effects/EffectsPhoto/ColorBalanceAuto.h"
#include "Proc/Effects/EffectsPhoto/ColorReduce.h"
#include "Proc/Effects/EffectsPhoto/ColoredGlass.h"
#include "Proc/Effects/EffectsPhoto/CreateVideo.h"
#include "Proc/Effects/EffectsPhoto/Custom.h"
#include "Proc/Effects/EffectsPhoto/Cutter.h"
#include "Proc/Effects/EffectsPhoto/DeepAdjuster.h"
#include "Proc/Effects/EffectsPhoto/DeepAligner.h"
#include "Proc/Effects/EffectsPhoto/DeepAutoRetoucher.h"
#include "Proc/Effects/EffectsPhoto/DeepColorizer.h"
#include "Proc/Effects/EffectsPhoto/DeepDenoiser.h"
#include "Proc/Effects/EffectsPhoto/DeepEnhancer.h"
#include "Proc/Effects/EffectsPhoto/DeepImageEnhancer.h"
#include "Proc/Effects/EffectsPhoto/DeepLumaUpscaler.h"
#include "Proc/Effects/EffectsPhoto/DeepRestorer.h"
#include "Proc/Effects/EffectsPhoto/DeepRestorerEx.h"
#include "Proc/Effects/EffectsPhoto/DeepSuperResolutor.h"
#include "Proc/Effects/EffectsPhoto/DetailsEnhance.h"
#include "Proc/Effects/EffectsPhoto/DirectionalAreaDeformation.h"
#include "Proc/Effects/EffectsPhoto/DrawFace.h"
#include "Proc/Effects/EffectsPhoto/EdgeRemove.h"
#include "Proc/Effects/EffectsPhoto/EmptyEffect.h"
#include "Proc/Effects/EffectsPhoto/EyeExtending.h"
#include "Proc/Effects/EffectsPhoto/FaceMask.h"
#include "Proc/Effects/EffectsPhoto/FaceRecognition.h"
#include "Proc/Effects/EffectsPhoto/FaceThinning.h"
#include "Proc/Effects/EffectsPhoto/Gradient.h"
#include "Proc/Effects/EffectsPhoto/GradientPosterize.h"
#include "Proc/Effects/EffectsPhoto/Histogram.h"
#include "Proc/Effects/EffectsPhoto/Implode.h"
#include "Proc/Effects/EffectsPhoto/Matting.h"
#include "Proc/Effects/EffectsPhoto/OilPaint.h"
#include "Proc/Effects/EffectsPhoto/Pixelate.h"
#include "Proc/Effects/EffectsPhoto/ReduceLocalLuma.h"
#include "Proc/Effects/EffectsPhoto/RemoveBackground.h"
#include "Proc/Effects/EffectsPhoto/ReplaceChroma.h"
#include "Proc/Effects/EffectsPhoto/Segmentation.h"
#include "Proc/Effects/EffectsPhoto/ShapeMask.h"
#include "Proc/Effects/EffectsPhoto/Sketch.h"
#include "Proc/Effects/EffectsPhoto/Stitcher.h"
#include "Proc/Effects/EffectsPhoto/TiltShift.h"
#include "Proc/Effects/EffectsPhoto/TintTemperature.h"
#include "Proc/Effects/EffectsPhoto/Vignette.h"
#include "Proc/Effects/EffectsPhoto/WhiteBalance.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"
#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"
#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"
#include "Proc/Settings/Face/SettingsEffectDrawFace.h"
#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"
#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"
#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"
#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"
#include "Proc/Settings/Mask/SettingsEffectCustom.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"
#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"
#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectGradient.h"
#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"

using namespace Orvane;

namespace {

typedef boost::intrusive_ptr<Proc::IOneInputEffectVideo> (*OneInputFunction)(const Proc::ICoreFactories*);
typedef boost::intrusive_ptr<Proc::ITwoInputEffectVideo> (*TwoInputFunction)(const Proc::ICoreFactories*);
typedef boost::intrusive_ptr<Proc::IVarInputEffectVideo> (*VarInputFunction)(const Proc::ICoreFactories*);

/// One row of the module's effect table: the settings class, and for an
/// effect the module has, its class id and the creator of its kind.
struct EffectRow
{
    const char* settingsClass;
    const std::string* classId;
    OneInputFunction oneInput;
    TwoInputFunction twoInput;
    VarInputFunction varInput;
};

EffectRow One(const char* settingsClass, const std::string& classId, OneInputFunction creator)
{
    return {settingsClass, &classId, creator, nullptr, nullptr};
}

EffectRow Two(const char* settingsClass, const std::string& classId, TwoInputFunction creator)
{
    return {settingsClass, &classId, nullptr, creator, nullptr};
}

EffectRow Var(const char* settingsClass, const std::string& classId, VarInputFunction creator)
{
    return {settingsClass, &classId, nullptr, nullptr, creator};
}

/// A row whose effect this module does not have yet: it keeps its place in
/// the order and is not registered.
EffectRow Pending(const char* settingsClass)
{
    return {settingsClass, nullptr, nullptr, nullptr, nullptr};
}

/// The registration order: by settings class, ignoring case, except that the
/// two gradient effects come before the three face effects.
const std::vector<EffectRow>& EffectTable()
{
    static const std::vector<EffectRow> table{
        One("SettingsEffectAutoEnhance", Proc::SettingsEffectAutoEnhance::CLASS_ID, &Proc::AutoEnhanceCreator),
        One("SettingsEffectAutoGlareRemove", Proc::SettingsEffectAutoGlareRemove::CLASS_ID,
            &Proc::AutoGlareRemoveCreator),
        One("SettingsEffectBalanceLuma", Proc::SettingsEffectBalanceLuma::CLASS_ID, &Proc::BalanceLumaCreator),
        One("SettingsEffectBiColorToning", Proc::SettingsEffectBiColorToning::CLASS_ID, &Proc::BiColorToningCreator),
        One("SettingsEffectBlackWhite", Proc::SettingsEffectBlackWhite::CLASS_ID, &Proc::BlackWhiteCreator),
        Two("SettingsEffectBlendPalette", Proc::SettingsEffectBlendPalette::CLASS_ID, &Proc::BlendPaletteCreator),
        One("SettingsEffectBlurBokeh", Proc::SettingsEffectBlurBokeh::CLASS_ID, &Proc::BlurBokehCreator),
        One("SettingsEffectBlurRadial", Proc::SettingsEffectBlurRadial::CLASS_ID, &Proc::BlurRadialCreator),
        One("SettingsEffectColorBalanceAuto", Proc::SettingsEffectColorBalanceAuto::CLASS_ID,
            &Proc::ColorBalanceAutoCreator),
        One("SettingsEffectColoredGlass", Proc::SettingsEffectColoredGlass::CLASS_ID, &Proc::ColoredGlassCreator),
        One("SettingsEffectColorReduce", Proc::SettingsEffectColorReduce::CLASS_ID, &Proc::ColorReduceCreator),
        One("SettingsEffectCreateVideo", Proc::SettingsEffectCreateVideo::CLASS_ID, &Proc::CreateVideoCreator),
        One("SettingsEffectCustom", Proc::SettingsEffectCustom::CLASS_ID, &Proc::CustomCreator),
        Var("SettingsEffectCutter", Proc::SettingsEffectCutter::CLASS_ID, &Proc::CutterCreator),
        One("SettingsEffectDeepAdjuster", Proc::SettingsEffectDeepAdjuster::CLASS_ID, &Proc::DeepAdjusterCreator),
        One("SettingsEffectDeepAligner", Proc::SettingsEffectDeepAligner::CLASS_ID, &Proc::DeepAlignerCreator),
        One("SettingsEffectDeepAutoRetoucher", Proc::SettingsEffectDeepAutoRetoucher::CLASS_ID,
            &Proc::DeepAutoRetoucherCreator),
        One("SettingsEffectDeepColorizer", Proc::SettingsEffectDeepColorizer::CLASS_ID, &Proc::DeepColorizerCreator),
        One("SettingsEffectDeepDenoiser", Proc::SettingsEffectDeepDenoiser::CLASS_ID, &Proc::DeepDenoiserCreator),
        One("SettingsEffectDeepEnhancer", Proc::SettingsEffectDeepEnhancer::CLASS_ID, &Proc::DeepEnhancerCreator),
        One("SettingsEffectDeepImageEnhancer", Proc::SettingsEffectDeepImageEnhancer::CLASS_ID,
            &Proc::DeepImageEnhancerCreator),
        One("SettingsEffectDeepLumaUpscaler", Proc::SettingsEffectDeepLumaUpscaler::CLASS_ID,
            &Proc::DeepLumaUpscalerCreator),
        One("SettingsEffectDeepRestorer", Proc::SettingsEffectDeepRestorer::CLASS_ID, &Proc::DeepRestorerCreator),
        One("SettingsEffectDeepRestorerEx", Proc::SettingsEffectDeepRestorerEx::CLASS_ID, &Proc::DeepRestorerExCreator),
        One("SettingsEffectDeepSuperResolutor", Proc::SettingsEffectDeepSuperResolutor::CLASS_ID,
            &Proc::DeepSuperResolutorCreator),
        One("SettingsEffectDetailsEnhance", Proc::SettingsEffectDetailsEnhance::CLASS_ID, &Proc::DetailsEnhanceCreator),
        One("SettingsEffectDirectionalAreaDeformation", Proc::SettingsEffectDirectionalAreaDeformation::CLASS_ID,
            &Proc::DirectionalAreaDeformationCreator),
        One("SettingsEffectDrawFace", Proc::SettingsEffectDrawFace::CLASS_ID, &Proc::DrawFaceCreator),
        Var("SettingsEffectEdgeRemove", Proc::SettingsEffectEdgeRemove::CLASS_ID, &Proc::EdgeRemoveCreator),
        One("SettingsEffectEmpty", Proc::SettingsEffectEmpty::CLASS_ID, &Proc::EmptyCreator),
        One("SettingsEffectEyeExtending", Proc::SettingsEffectEyeExtending::CLASS_ID, &Proc::EyeExtendingCreator),
        One("SettingsEffectGradient", Proc::SettingsEffectGradient::CLASS_ID, &Proc::GradientCreator),
        One("SettingsEffectGradientPosterize", Proc::SettingsEffectGradientPosterize::CLASS_ID,
            &Proc::GradientPosterizeCreator),
        One("SettingsEffectFaceMask", Proc::SettingsEffectFaceMask::CLASS_ID, &Proc::FaceMaskCreator),
        One("SettingsEffectFaceRecognition", Proc::SettingsEffectFaceRecognition::CLASS_ID,
            &Proc::FaceRecognitionCreator),
        One("SettingsEffectFaceThinning", Proc::SettingsEffectFaceThinning::CLASS_ID, &Proc::FaceThinningCreator),
        One("SettingsEffectHistogram", Proc::SettingsEffectHistogram::CLASS_ID, &Proc::HistogramCreator),
        One("SettingsEffectImplode", Proc::SettingsEffectImplode::CLASS_ID, &Proc::ImplodeCreator),
        Var("SettingsEffectMatting", Proc::SettingsEffectMatting::CLASS_ID, &Proc::MattingCreator),
        One("SettingsEffectOilPaint", Proc::SettingsEffectOilPaint::CLASS_ID, &Proc::OilPaintCreator),
        One("SettingsEffectPixelate", Proc::SettingsEffectPixelate::CLASS_ID, &Proc::PixelateCreator),
        Two("SettingsEffectReduceLocalLuma", Proc::SettingsEffectReduceLocalLuma::CLASS_ID,
            &Proc::ReduceLocalLumaCreator),
        Var("SettingsEffectRemoveBackground", Proc::SettingsEffectRemoveBackground::CLASS_ID,
            &Proc::RemoveBackgroundCreator),
        One("SettingsEffectReplaceChroma", Proc::SettingsEffectReplaceChroma::CLASS_ID, &Proc::ReplaceChromaCreator),
        Two("SettingsEffectSegmentation", Proc::SettingsEffectSegmentation::CLASS_ID, &Proc::SegmentationCreator),
        One("SettingsEffectShapeMask", Proc::SettingsEffectShapeMask::CLASS_ID, &Proc::ShapeMaskCreator),
        One("SettingsEffectSketch", Proc::SettingsEffectSketch::CLASS_ID, &Proc::SketchCreator),
        Var("SettingsEffectStitcher", Proc::SettingsEffectStitcher::CLASS_ID, &Proc::StitcherCreator),
        One("SettingsEffectTiltShift", Proc::SettingsEffectTiltShift::CLASS_ID, &Proc::TiltShiftCreator),
        One("SettingsEffectTintTemperature", Proc::SettingsEffectTintTemperature::CLASS_ID,
            &Proc::TintTemperatureCreator),
        One("SettingsEffectVignette", Proc::SettingsEffectVignette::CLASS_ID, &Proc::VignetteCreator),
        One("SettingsEffectWhiteBalance", Proc::SettingsEffectWhiteBalance::CLASS_ID, &Proc::WhiteBalanceCreator),
    };
    return table;
}

} // namespace

/// The module's only export: registers each photo effect, in the order of the
/// module's effect table, under ImplNames::ORVANE. Nothing is caught: a
/// registration that throws ends the call, and those made before stay.
extern "C" EFFECTSGLIMMORAPHOTO_EXPORT void Registrator(Proc::IPhotoEffectFactoryRegistrator* registrator)
{
    Proc::IPhotoEffectFactoryRegistrator::OneInputCreator oneInput;
    Proc::IPhotoEffectFactoryRegistrator::TwoInputCreator twoInput;
    Proc::IPhotoEffectFactoryRegistrator::VarInputCreator varInput;
    for (const EffectRow& row : EffectTable()) {
        if (row.oneInput) {
            oneInput = row.oneInput;
            registrator->RegisterOneInputEffect(*row.classId, Proc::ImplNames::ORVANE, oneInput);
        } else if (row.twoInput) {
            twoInput = row.twoInput;
            registrator->RegisterTwoInputEffect(*row.classId, Proc::ImplNames::ORVANE, twoInput);
        } else if (row.varInput) {
            varInput = row.varInput;
            registrator->RegisterVarInputEffect(*row.classId, Proc::ImplNames::ORVANE, varInput);
        }
    }
}
