#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"

#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

namespace Orvane::Proc {
namespace {

using namespace Orvane::Testing;

using Neural::ImplName;
using Neural::ModelFileId;

// Every value of the neural part away from its default, so that a clone that
// lost the part would no longer compare equal.
template <class T>
T WithNeuralPart(T settings)
{
    settings.SetModelId(ModelFileId::DeepRestorer);
    settings.SetSwapRB(false);
    settings.SetDoNormalizeInput(false);
    settings.SetDoNormalizeOuput(false);
    settings.SetHasDynamicSize(true);
    settings.SetImpl(ImplName::Secondary);
    return settings;
}

BaseSettingsModelFile MakeModelFile()
{
    SettingsEffectSegmentation segmentation;
    segmentation.SetModelId(ModelFileId::DeepSegmentor320);
    return BaseSettingsModelFile(segmentation);
}

BaseSettingsNeural MakeNeural()
{
    return BaseSettingsNeural(WithNeuralPart(SettingsEffectDeepRestorer()));
}

BaseSettingsEffectDeepNeuralProcessor MakeFragmentProcessor()
{
    return WithNeuralPart(BaseSettingsEffectDeepNeuralProcessor(16, 24, CropInfo(1, 2, 3, 4)));
}

SettingsEffectDeepAdjuster MakeAdjuster()
{
    SettingsEffectDeepAdjuster adjuster = WithNeuralPart(SettingsEffectDeepAdjuster());
    adjuster.SetBrightness(1);
    adjuster.SetContrast(2);
    adjuster.SetVibrance(3);
    adjuster.SetExposure(4);
    adjuster.SetShadows(5);
    adjuster.SetHighlights(6);
    return adjuster;
}

SettingsEffectDeepAligner MakeAligner()
{
    SettingsEffectDeepAligner aligner = WithNeuralPart(SettingsEffectDeepAligner());
    aligner.SetAngle(-3.5);
    aligner.SetHorizonDetected(true);
    return aligner;
}

SettingsEffectDeepAutoRetoucher MakeAutoRetoucher()
{
    SettingsEffectDeepAutoRetoucher retoucher = WithNeuralPart(SettingsEffectDeepAutoRetoucher());
    retoucher.SetFaces(std::vector<Face>(2));
    return retoucher;
}

template <class T>
T MakeProcessorLike()
{
    T settings = WithNeuralPart(T());
    settings.SetInputChannels(1);
    settings.SetOuputChannels(4);
    settings.SetWidthLimit(512);
    settings.SetHeightLimit(256);
    return settings;
}

SettingsEffectDeepNeuralFragmentor MakeFragmentor()
{
    SettingsEffectDeepNeuralFragmentor fragmentor =
        WithNeuralPart(SettingsEffectDeepNeuralFragmentor(256, 128, 3, 16, 8, CropInfo(1, 2, 3, 4)));
    fragmentor.SetExtraOutputShape({1, 2});
    return fragmentor;
}

SettingsEffectDeepNeuralPredictor MakePredictor()
{
    SettingsEffectDeepNeuralPredictor predictor = WithNeuralPart(SettingsEffectDeepNeuralPredictor(64, 32, 1));
    predictor.SetLayerIndices({7, 9});
    return predictor;
}

SettingsEffectDeepRestorerEx MakeRestorerEx()
{
    return WithNeuralPart(SettingsEffectDeepRestorerEx(32, 32, CropInfo(8, 8, 8, 8)));
}

SettingsEffectSegmentation MakeSegmentation()
{
    SettingsEffectSegmentation segmentation;
    segmentation.SetModelId(ModelFileId::DeepSegmentor320);
    segmentation.SetAlgorithm(SettingsEffectSegmentation::Auto);
    segmentation.SetForeground(200);
    segmentation.SetBackground(10);
    segmentation.SetAlpha(128);
    segmentation.SetSmooth(3);
    segmentation.SetKeepSelection(true);
    segmentation.SetShowProgress(false);
    segmentation.SetDemoMode(true);
    segmentation.SetDemoColor(Color(1, 2, 3, 4));
    return segmentation;
}

SettingsEffectRemoveBackground MakeRemoveBackground()
{
    SettingsEffectRemoveBackground settings;
    settings.SetSmooth(2);
    settings.SetMorph(-3);
    settings.SetAdaptValue(40);
    settings.SetPositionX(0.25);
    settings.SetPositionY(0.75);
    settings.SetScaleX(1.5);
    settings.SetScaleY(0.5);
    return settings;
}

SettingsEffectInpaint MakeInpaint()
{
    SettingsEffectInpaint settings;
    settings.SetLookupSize(15.0);
    settings.SetPatchSize(9);
    return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Neural, SettingsFamilyTest,
    ::testing::Values(
        FamilyRow<BaseSettingsModelFile>("BaseSettingsModelFile", "BASE_MODELFILE", MakeModelFile),
        FamilyRow<BaseSettingsNeural>("BaseSettingsNeural", "BASE_NEURAL", MakeNeural),
        FamilyRow<BaseSettingsEffectDeepNeuralProcessor>("BaseSettingsEffectDeepNeuralProcessor",
                                                         "EFFECT_NEURAL_PROCESSOR", MakeFragmentProcessor,
                                                         NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepAdjuster>("SettingsEffectDeepAdjuster", "EFFECT_DEEP_ADJUSTER", MakeAdjuster),
        FamilyRow<SettingsEffectDeepAligner>("SettingsEffectDeepAligner", "EFFECT_DEEP_ALIGNER", MakeAligner,
                                             NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepAutoRetoucher>("SettingsEffectDeepAutoRetoucher", "EFFECT_DEEP_AUTO_RETOUCHER",
                                                   MakeAutoRetoucher, NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepColorizer>("SettingsEffectDeepColorizer", "EFFECT_DEEP_COLORIZER",
                                               [] { return WithNeuralPart(SettingsEffectDeepColorizer()); },
                                               NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepDenoiser>("SettingsEffectDeepDenoiser", "EFFECT_DEEP_DENOISER",
                                              MakeProcessorLike<SettingsEffectDeepDenoiser>, NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepEnhancer>("SettingsEffectDeepEnhancer", "EFFECT_DEEP_ENHANCER",
                                              MakeProcessorLike<SettingsEffectDeepEnhancer>, NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepImageEnhancer>("SettingsEffectDeepImageEnhancer", "EFFECT_DEEP_IMAGE_ENHANCER",
                                                   [] { return WithNeuralPart(SettingsEffectDeepImageEnhancer()); },
                                                   NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepLumaUpscaler>("SettingsEffectDeepLumaUpscaler", "EFFECT_DEEP_LUMA_UPSCALER",
                                                  MakeProcessorLike<SettingsEffectDeepLumaUpscaler>,
                                                  NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepNeuralFragmentor>("SettingsEffectDeepNeuralFragmentor",
                                                      "EFFECT_DEEP_NEURAL_FRAGMENTOR", MakeFragmentor,
                                                      NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepNeuralPredictor>("SettingsEffectDeepNeuralPredictor",
                                                     "EFFECT_DEEP_NEURAL_PREDICTOR", MakePredictor, NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepNeuralProcessor>("SettingsEffectDeepNeuralProcessor",
                                                     "EFFECT_DEEP_NEURAL_PROCESSOR",
                                                     MakeProcessorLike<SettingsEffectDeepNeuralProcessor>,
                                                     NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepRestorer>("SettingsEffectDeepRestorer", "EFFECT_DEEP_RESTORER",
                                              [] { return WithNeuralPart(SettingsEffectDeepRestorer()); },
                                              NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepRestorerEx>("SettingsEffectDeepRestorerEx", "EFFECT_DEEP_RESTORER_EX",
                                                MakeRestorerEx, NoOwnOperatorEqual),
        FamilyRow<SettingsEffectDeepSuperResolutor>("SettingsEffectDeepSuperResolutor",
                                                    "EFFECT_DEEP_SUPER_RESOLUTOR",
                                                    [] { return WithNeuralPart(SettingsEffectDeepSuperResolutor()); },
                                                    NoOwnOperatorEqual),
        FamilyRow<SettingsEffectSegmentation>("SettingsEffectSegmentation", "EFFECT_SEGMENTATION", MakeSegmentation),
        FamilyRow<SettingsEffectMatting>("SettingsEffectMatting", "EFFECT_MATTING"),
        FamilyRow<SettingsEffectRemoveBackground>("SettingsEffectRemoveBackground", "EFFECT_REMOVE_BACKGROUND",
                                                  MakeRemoveBackground),
        FamilyRow<SettingsEffectInpaint>("SettingsEffectInpaint", "EFFECT_INPAINT", MakeInpaint)),
    Testing::RowName());

} // namespace
} // namespace Orvane::Proc
