// The load-time objects of the core library, defined in one unit so that they
// start in a fixed order: within a unit, objects are initialised in the order
// of their definitions. A constant that copies another comes after it, and a
// table after every constant it reads. Other libraries read these constants
// from their own static initialisers; they are ready by then, because this
// library is initialised before any library that links it. Code of this
// library must not read them from a static initialiser of another unit.
#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/Details/EffectApplicationKeys.h"
#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"
#include "Applications/PhotoCore/CoreSettings/Details/StorageKeys.h"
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
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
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
#include "Applications/PhotoCore/CoreSettings/EffectsSettingsPackage.h"
#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectStub.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectWand.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPointSelection.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfo.h"
#include "Applications/PhotoCore/CoreSettings/SpecialApplyHandlers.h"
#include "Applications/PhotoCore/CoreUtil/Details/CoreTables.h"
#include "Applications/PhotoCore/CoreUtil/Details/StatisticPostProcessors.h"
#include "Applications/PhotoCore/Helpers/Details/FormatHelperCreators.h"
#include "Applications/PhotoCore/Helpers/FormatHelperBmp.h"
#include "Applications/PhotoCore/Helpers/FormatHelperJpeg.h"
#include "Applications/PhotoCore/Interfaces/Details/EffectSettingsRegistry.h"
#include "Applications/PhotoCore/Interfaces/Details/PainterSettingsRegistry.h"
#include "Applications/PhotoCore/Interfaces/Details/StatisticsWords.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/IPreset.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectSmartBlur.h"

#include <limits>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore {

// 1. The keys of the core settings classes.
const std::string SettingsKeys::Helper::UNDO_SET{"keyEffectSettingsHelperUndoSet"};
const std::string SettingsKeys::Helper::FRAME_INDEX{"tagEffectSettingsHelperFrameIndex"};
const std::string SettingsKeys::Helper::APPLY_MODE{"tagEffectSettingsHelperApplyMode"};
const std::string SettingsKeys::Helper::MAX_WIDTH{"tagEffectSettingsHelperMaxWidth"};
const std::string SettingsKeys::Helper::MAX_HEIGHT{"tagEffectSettingsHelperMaxHeight"};
const std::string SettingsBrush::CLASS_ID{"typeBrush"};
const std::string SettingsKeys::Brush::INDEX{"brushIndex"};
const std::string SettingsKeys::Brush::SIZE{"brushSize"};
const std::string SettingsKeys::Brush::SMOOTH{"brushSmooth"};
const std::string EffectsSettingsPackage::TAG{"tagEffectSettingsPackage"};
const std::string SettingsKeys::Package::NAME{"keyEffectSettingsPackageName"};
const std::string SettingsKeys::Package::INDEX{"keyEffectSettingsPackageIndex"};
const std::string SettingsKeys::Package::PRESET_NAME{"keyEffectSettingsPackagePresetName"};
const std::string SettingsKeys::Package::PRESET_GROUP_INDEX{"keyEffectSettingsPackagePresetGroupIndex"};
const std::string SettingsKeys::Package::DRAWING_TOOL{"keyEffectSettingsPackageDrawingTool"};
const std::string SettingsKeys::Package::EFFECT_INDEX{"keyEffectSettingsEffectIndex"};
const std::string SettingsKeys::Package::BLEND_SOURCE{"keyEffectSettingsBlendSource"};
const std::string SettingsKeys::Frame::RESOLUTION{"keyPassThroughResolution"};
const std::string SettingsKeys::Frame::FILE_NAME{"keyFileName"};
const std::string SettingsKeys::Frame::BACKGROUND_FILE_NAME{"keyBackgroundFileName"};
const std::string SettingsKeys::Frame::BACKGROUND_COLOR{"keyBackgroundColor"};
const std::string SettingsKeys::Frame::CUSTOM_PIX_FMT{"keyCustomFramePixFmt"};
const std::string SettingsKeys::Frame::CUSTOM_COLOR{"keyCustomFrameColor"};
const std::string SettingsKeys::Frame::CUSTOM_WIDTH{"keyCustomFrameWidth"};
const std::string SettingsKeys::Frame::CUSTOM_HEIGHT{"keyCustomFrameHeight"};
const std::string SettingsKeys::Frame::CUSTOM_SETTINGS_NAME{"keyCustomFrameSettingsName"};
const std::string SettingsKeys::Frame::CUSTOM_FILE_NAME{"keyCustomFrameFileName"};
const std::string SettingsKeys::State::PASS_THROUGH{"tagPassThroughSettings"};
const std::string SettingsKeys::State::EFFECTS{"tagEffectSettings"};
const std::string SettingsKeys::State::GENERAL_FRAME{"tagGeneralFrameSettings"};
const std::string SettingsKeys::State::BACKGROUND{"tagBackgroundSettings"};
const std::string SettingsKeys::State::CUSTOM_FRAME{"tagCustomFrameSettings"};
const std::string SettingsCore::SESSION_ROOT{"PhotoCoreDump"};
const std::string SettingsCore::SESSION_UI_SETTINGS{"UISettings"};
const std::string SettingsCore::SESSION_IMAGE_METADATA{"ImageMetaData"};
const std::string SettingsCore::SESSION_FORMAT_CODEC{"FormatCodec"};
const std::string SettingsCore::SESSION_SAVE_SETTINGS{"SaveSettings"};
const std::string SettingsCore::SESSION_BRUSH_SETTINGS{"BrushSettings"};
const std::string SettingsCore::SESSION_PAINTER_SETTINGS{"PainterSettings"};
const std::string SettingsCore::SESSION_CUSTOM_FRAME{"CustomFrame"};

// 2. The keys that only one effect-settings wrapper writes, by wrapper name;
// then the wrappers' meta classes.
const std::string EffectSettingsNames::AutoGlareRemove::FACE{"FACE"};
const std::string EffectSettingsNames::BlurBokeh::BOKEH{"Bokeh"};
const std::string EffectSettingsNames::ColorspaceConverter::HAS_ALPHA{"HAS_ALPHA"};
const std::string EffectSettingsNames::ColorspaceConverter::R{"R"};
const std::string EffectSettingsNames::ColorspaceConverter::G{"G"};
const std::string EffectSettingsNames::ColorspaceConverter::B{"B"};
const std::string EffectSettingsNames::ColorspaceConverter::FORMATS{"FORMATS"};
const std::string EffectSettingsNames::ColorspaceConverter::FORMAT{"FORMAT"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::BACKGROUND_EFFECTS{"BACKGROUND_EFFECTS"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::FOREGROUND_EFFECTS{"FOREGROUND_EFFECTS"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::OPTIMIZATION{"OPTIMIZATION"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::USE_EXTERNAL_MASK{"USE_EXTERNAL_MASK"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::MASK{"MASK"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::BLENDING_STRENGTH{"BLENDING_STRENGTH"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::SWAP_FRAMES_IF_MASK{"SWAP_FRAMES_IF_MASK"};
const std::string EffectSettingsNames::EffectsPackageWithBrush::BACKGROUND_INDEX{"BACKGROUND_INDEX"};
const std::string EffectSettingsNames::Empty::VALUE{"value"};
const std::string EffectSettingsNames::EyeExtending::EYES{"EYES"};
const std::string EffectSettingsNames::FacePackage::FACE_EFFECTS{"FACE_EFFECTS"};
const std::string EffectSettingsNames::FacePackage::FACE{"FACE"};
const std::string EffectSettingsNames::FacePackage::CURRENT_INDEX{"CURRENT_INDEX"};
const std::string EffectSettingsNames::FaceThinning::FACE_OUTLINE{"FACE_OUTLINE"};
const std::string EffectSettingsNames::Gradient::GRADIENTS{"GRADIENTS"};
const std::string EffectSettingsNames::Gradient::COLOR{"COLOR"};
const std::string EffectSettingsNames::Gradient::KEY{"KEY"};
const std::string EffectSettingsNames::Resize::FRAME_SIZE_MAX_WIDTH{"frameSizeMaxWidth"};
const std::string EffectSettingsNames::Resize::FRAME_SIZE_MAX_HEIGHT{"frameSizeMaxHeight"};
const std::string EffectSettingsNames::Resize::CROP_TOP{"cropTop"};
const std::string EffectSettingsNames::Resize::CROP_BOTTOM{"cropBottom"};
const std::string EffectSettingsNames::Resize::CROP_LEFT{"cropLeft"};
const std::string EffectSettingsNames::Resize::CROP_RIGHT{"cropRight"};
const std::string EffectSettingsNames::Resize::RESOLUTION{"resolution"};
const std::string EffectSettingsNames::Resize::ODD_WIDTH_ALLOWED{"ODD_WIDTH_ALLOWED"};
const std::string EffectSettingsNames::Resize::ODD_HEIGHT_ALLOWED{"ODD_HEIGHT_ALLOWED"};
const std::string EffectSettingsNames::Resize::FRAME_SIZE_MODE{"frameSize"};
const std::string EffectSettingsNames::Resize::SCALE_FACTOR{"scaleFactor"};
const std::string EffectSettingsNames::Resize::MODE{"resizeMode"};
const std::string EffectSettingsNames::Resize::METHOD{"resizeMethod"};
const std::string EffectSettingsNames::Resize::UOM{"UOM"};
const std::string ResizeSettings::FRAME_SIZE_MODE{EffectSettingsNames::Resize::FRAME_SIZE_MODE};
const std::string ResizeSettings::SCALE_FACTOR{EffectSettingsNames::Resize::SCALE_FACTOR};
const std::string ResizeSettings::MODE{EffectSettingsNames::Resize::MODE};
const std::string ResizeSettings::METHOD{EffectSettingsNames::Resize::METHOD};
const std::string ResizeSettings::UOM{EffectSettingsNames::Resize::UOM};
const std::string EffectSettingsNames::Sketch::NOISE{"NOISE"};
const std::string EffectSettingsNames::Sketch::MOTION{"MOTION"};
const std::string EffectSettingsNames::Sketch::CHARCOAL{"CHARCOAL"};
const std::string EffectSettingsNames::Texture::TEXTURE{"TEXTURE"};
const std::string EffectSettingsNames::Texture::TEXTURE_FOLDER{"TEXTURE_FOLDER"};
const std::string EffectSettingsNames::Tile::PRE{"keyTileSettingsPre"};
const std::string EffectSettingsNames::Tile::POST{"keyTileSettingsPost"};
const std::string EffectSettingsNames::Tile::WIDTH{"keyTileSettingsWidth"};
const std::string EffectSettingsNames::Tile::HEIGHT{"keyTileSettingsHeight"};
const std::string EffectSettingsNames::TiltShift::BLUR{"BLUR"};
const std::string EffectSettingsNames::TiltShift::SHARPEN{"SHARPEN"};
const std::string EffectSettingsNames::Transpose::ANGLE{"effectTransposeAngle"};
const std::string EffectSettingsNames::Vignette::COLOR{"effectVignetteColor"};

namespace {

// Each wrapper that reflects its parameters files its meta class, one call per
// wrapper in alphabetical order of the wrappers' names; the first creates the
// container. One initialiser makes the order the one written here.
const bool s_metaClassesRegistered = [] {
    AcidSettings::RegisterMetaClass();
    AlphaExtractorSettings::RegisterMetaClass();
    AutoEnhanceSettings::RegisterMetaClass();
    BalanceLumaSettings::RegisterMetaClass();
    BiColorToningSettings::RegisterMetaClass();
    BlackWhiteSettings::RegisterMetaClass();
    BlendSettings::RegisterMetaClass();
    BlurAdaptiveSettings::RegisterMetaClass();
    BlurBokehSettings::RegisterMetaClass();
    BlurMotionSettings::RegisterMetaClass();
    BlurRadialSettings::RegisterMetaClass();
    BlurSettings::RegisterMetaClass();
    CharcoalSettings::RegisterMetaClass();
    ColorBalanceAutoSettings::RegisterMetaClass();
    ColorBalanceSettings::RegisterMetaClass();
    ColorChannelMixerSettings::RegisterMetaClass();
    ColorFilterSettings::RegisterMetaClass();
    ColorMixBurnSettings::RegisterMetaClass();
    ColorReduceSettings::RegisterMetaClass();
    ColoredGlassSettings::RegisterMetaClass();
    CropSettings::RegisterMetaClass();
    DeepAdjusterSettings::RegisterMetaClass();
    DeepAlignerSettings::RegisterMetaClass();
    DeepAutoRetoucherSettings::RegisterMetaClass();
    DeepColorizerSettings::RegisterMetaClass();
    DeepDenoiserSettings::RegisterMetaClass();
    DeepEnhancerSettings::RegisterMetaClass();
    DeepImageEnhancerSettings::RegisterMetaClass();
    DeepLumaUpscalerSettings::RegisterMetaClass();
    DeepRestorerExSettings::RegisterMetaClass();
    DeepRestorerSettings::RegisterMetaClass();
    DeepSuperResolutorSettings::RegisterMetaClass();
    DenoiseChromaLumaSettings::RegisterMetaClass();
    DenoiseDCTSettings::RegisterMetaClass();
    DenoiseOvercompleteWaveletSettings::RegisterMetaClass();
    DetailsEnhanceExSettings::RegisterMetaClass();
    DetailsEnhanceSettings::RegisterMetaClass();
    DirectionalAreaDeformationSettings::RegisterMetaClass();
    DreamscopeSettings::RegisterMetaClass();
    EdgeDetectSettings::RegisterMetaClass();
    EmbossSettings::RegisterMetaClass();
    EyeExtendingSettings::RegisterMetaClass();
    FaceDetectionSettings::RegisterMetaClass();
    FaceThinningSettings::RegisterMetaClass();
    FishEyeSettings::RegisterMetaClass();
    FlipSettings::RegisterMetaClass();
    GradientPosterizeSettings::RegisterMetaClass();
    GrayscaleSettings::RegisterMetaClass();
    GuidedFilterSettings::RegisterMetaClass();
    HalfToneSettings::RegisterMetaClass();
    HistogramSettings::RegisterMetaClass();
    ImplodeSettings::RegisterMetaClass();
    InpaintSettings::RegisterMetaClass();
    InverseDiffusionSettings::RegisterMetaClass();
    LightLeaksSettings::RegisterMetaClass();
    MattingSettings::RegisterMetaClass();
    NegateVideoSettings::RegisterMetaClass();
    NoiseVideoSettings::RegisterMetaClass();
    OilPaintSettings::RegisterMetaClass();
    PixelateSettings::RegisterMetaClass();
    PopArtSettings::RegisterMetaClass();
    PosterizeSettings::RegisterMetaClass();
    ReduceLocalLumaSettings::RegisterMetaClass();
    RemoveBackgroundSettings::RegisterMetaClass();
    ReplaceChromaSettings::RegisterMetaClass();
    RetroArtefactsSettings::RegisterMetaClass();
    RetroColorsSettings::RegisterMetaClass();
    RotateSettings::RegisterMetaClass();
    SegmentationSettings::RegisterMetaClass();
    SepiaSettings::RegisterMetaClass();
    ShapeMaskSettings::RegisterMetaClass();
    SharpenSettings::RegisterMetaClass();
    SketchSettings::RegisterMetaClass();
    SmartBlurSettings::RegisterMetaClass();
    SplitToningSettings::RegisterMetaClass();
    TextureSettings::RegisterMetaClass();
    TintTemperatureSettings::RegisterMetaClass();
    VibranceSettings::RegisterMetaClass();
    VignetteFilterSettings::RegisterMetaClass();
    WhiteBalanceSettings::RegisterMetaClass();
    return true;
}();

} // namespace

// 3. Metadata, save settings, mask info and painter settings; the border-shape
// names, the order of effects and the default contour colours; the keys of
// faces and crop boxes; the format helpers by codec; the pixel formats of the
// core's converter.
const std::string SettingsKeys::Metadata::IMAGE_METADATA{"imageMetadata"};
const std::string SettingsKeys::Save::FILE_NAME{"FormatSaveFileName"};
const std::string SettingsKeys::Save::FILE_EXTENSION{"FormatSaveFileExtension"};
const std::string SettingsKeys::Save::CODEC_ID{"FormatSaveCodecID"};
const std::string SettingsKeys::Save::SAVE_THUMBNAIL{"FormatSaveSaveThumbnail"};
const std::string SettingsKeys::Mask::LEFT{"Left"};
const std::string SettingsKeys::Mask::RIGHT{"Right"};
const std::string SettingsKeys::Mask::TOP{"Top"};
const std::string SettingsKeys::Mask::BOTTOM{"Bottom"};
const std::string SettingsKeys::Mask::INFO_EX{"InfoEx"};
const std::string SettingsKeys::Mask::PAINTER{"Painter"};
const std::string SettingsKeys::Mask::BLENDER{"Blender"};
const std::string SettingsKeys::Blender::MASK_TYPE{"keyBlenderSettingsMaskType"};
const std::string SettingsKeys::Blender::MASK_COLOR{"keyBlenderSettingsMaskColor"};
const std::string SettingsKeys::Blender::MASK_OPACITY{"keyBlenderSettingsMaskOpacity"};
const std::string SettingsKeys::Blender::MASK_RANGE_MIN{"keyBlenderSettingsMaskRangeMin"};
const std::string SettingsKeys::Blender::MASK_RANGE_MAX{"keyBlenderSettingsMaskRangeMax"};
const std::string SettingsKeys::Blender::MASK_HONEST_ALPHA{"keyBlenderSettingsMaskRHonestAlpha"};
const std::string SettingsPainter::CLASS_ID{"typePaintEmpty"};
const std::string SettingsPainterSelBrush::CLASS_ID{"typePaintSelBrush"};
const std::string SettingsPainterSelEraser::CLASS_ID{"typePaintSelEraser"};
const std::string SettingsPainterSelLasso::CLASS_ID{"typePaintSelLasso"};
const std::string SettingsPainterSelPolygon::CLASS_ID{"typePaintSelPolygon"};
const std::string SettingsPainterClone::CLASS_ID{"typePaintPaintClone"};
const std::string SettingsPainterEffectBrush::CLASS_ID{"typePaintEffectBrush"};
const std::string SettingsPainterEffectsPackageOneInput::CLASS_ID{"typePaintEffectsPackage"};
const std::string SettingsPainterEffectsPackageTwoInput::CLASS_ID{"typePaintEffectsPackageTwoInput"};
const std::string SettingsPainterEffectsPackageBlendSource::CLASS_ID{"typePaintEffectsPackageBlendSource"};
const std::string SettingsPainterSelBrushForegroundRemoveBackground::CLASS_ID{"typePaintSelBrushForeground"};
const std::string SettingsPainterSelBrushBackgroundRemoveBackground::CLASS_ID{"typePaintSelBrushBackground"};
const std::string SettingsPainterSelBrushRefineRemoveBackground::CLASS_ID{"typePaintSelBrushRefine"};
const std::string SettingsPainterSelEraserRemoveBackground::CLASS_ID{"typePaintSelEraserBackground"};
const std::string SettingsPainterEdgeRemove::CLASS_ID{"typePaintEdgeRemove"};
const std::string SettingsPainterColorBrush::CLASS_ID{"typePaintColorBrush"};
const std::string SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID{"typePaintSelSmoothRemoveBackgroundSelect"};
const std::string SettingsPainterSelSmoothRemoveBackgroundErase::CLASS_ID{"typePaintSelSmoothRemoveBackgroundErase"};
const std::string SettingsPainterSelPolygonRemoveBackgroundSelect::CLASS_ID{
    "typePaintSelPolygonRemoveBackgroundSelect"};
const std::string SettingsPainterSelPolygonRemoveBackgroundErase::CLASS_ID{"typePaintSelPolygonRemoveBackgroundErase"};
const std::string SettingsPainterSelPointSelection::CLASS_ID{"typePaintSelPointSelection"};
const std::string SettingsPainterFace::CLASS_ID{"typePaintFace"};
const std::string SettingsPainterSelWand::CLASS_ID{"typePaintSelWand"};
const std::string SettingsPainterOneInputEffectWand::CLASS_ID{"typePaintEffectsPackageWand"};
const std::string SettingsPainterEffectBlenderWithBrush::CLASS_ID{"typePaintEffectBlenderWithBrush"};
const std::string SettingsPainterEffectBlenderWithErase::CLASS_ID{"typePaintEffectBlenderWithErase"};
const std::string SettingsPainterOneInputEffectBrush::CLASS_ID{"typePaintEffectsPackageBrush"};
const std::string SettingsPainterOneInputEffectEraser::CLASS_ID{"typePaintEffectsPackageEraser"};
const std::string SettingsPainterOneInputEffectLasso::CLASS_ID{"typePaintEffectsPackageLasso"};
const std::string SettingsPainterOneInputEffectPolygon::CLASS_ID{"typePaintEffectsPackagePolygon"};
const std::string SettingsPainterOneInputEffectRectangle::CLASS_ID{"typePaintEffectsPackageRectangle"};
const std::string SettingsPainterOneInputEffectStub::CLASS_ID{"typePaintEffectsPackageStub"};
const std::string SettingsPainterOneInputEffectRectangle::RADIUS{"Radius"};
const std::string SettingsKeys::Painter::DRAWING_TOOL{"keySettingsPainterDrawingTool"};
const std::string SettingsKeys::Painter::CORE_MODE{"keySettingsCoreMode"};
const std::string SettingsKeys::Painter::BRUSH_OPACITY{"keySettingsPainterBrushOpacity"};
const std::string SettingsKeys::Painter::CLONE_OFFSET_X{"cloneOffsetX"};
const std::string SettingsKeys::Painter::CLONE_OFFSET_Y{"cloneOffsetY"};
const std::string SettingsKeys::Painter::SMOOTH_COLOR{"keyPainterSelSmoothColor"};
const std::string SettingsKeys::Painter::SMOOTH_IS_ERASER{"keyPainterSelSmoothIsEraser"};
const std::string SettingsKeys::Painter::SMOOTH_BOUNDARY{"removeBackgroundSmoothBoundary"};
const std::string SettingsKeys::Painter::PACKAGE_NAME{"keyPainterSettingsPackageName"};
const std::string SettingsKeys::Painter::PACKAGE_PRESET_NAME{"keyPainterSettingsPackagePresetName"};
const std::string SettingsKeys::Painter::PACKAGE_PRESET_GROUP_INDEX{"keyPainterSettingsPackagePresetGroupIndex"};
const std::string SettingsKeys::Painter::PACKAGE_RESTORE_ALPHA{"keyPainterSettingsPackageRestoreAlpha"};
const std::string SettingsKeys::Painter::PACKAGE_INVERT_FRAMES{"keyPainterSettingsPackageInvertFrames"};
const std::string SettingsKeys::Painter::BLEND_SOURCE_MASK_MODE{"keyPainterSettingsBlendSourceMaskMode"};
const std::string SettingsKeys::Painter::BLEND_SOURCE_VALUE{"keyPainterSettingsBlendSourceValue"};
const std::string SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_NAME{"keyPainterEffectBrushPackageName"};
const std::string SettingsKeys::Painter::EFFECT_BRUSH_PRESET_NAME{"keyPainterEffectBrushPackagePresetName"};
const std::string SettingsKeys::Painter::EFFECT_BRUSH_PACKAGE_INDEX{"keyPainterEffectBrushPackageIndex"};
const std::string SettingsKeys::Painter::EFFECT_BRUSH_APPLY_LOCAL{"keyPainterEffectBrushApplyLocal"};
const std::string SettingsKeys::Painter::EFFECT_BRUSH_SINGLE_EFFECT{"keyPainterEffectBrushSingleEffect"};
const std::string SettingsKeys::Painter::PACKAGE_BRUSH_INITIAL_SETTINGS{"keyPainterPackageBrushInitialSettings"};
const std::string SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_NAME{"keyPainterPackageBrushDefaultName"};
const std::string SettingsKeys::Painter::PACKAGE_BRUSH_DEFAULT_SETTING{"keyPainterPackageBrushDefaultSetting"};
const std::string SettingsKeys::Painter::FACE_CURRENT_INDEX{"keyPainterFaceSettingsCurrentIndex"};
const std::string SettingsKeys::Painter::FACE_FACES{"keyPainterFaceSettingsFaces"};
const std::string SettingsKeys::Painter::EFFECT_BLENDER_SETTINGS{"keySettingsCore"};
const std::string SettingsKeys::Painter::POINT_RADIUS{"Radius"};
const std::string SettingsKeys::Painter::POINT_THRESHOLD{"Threshold"};
const std::string SettingsKeys::Painter::POINT_IS_ERASER{"keyPainterSelPointSelectionIsEraser"};
const std::string SettingsKeys::Painter::POINT_POSITIVE{"PositivePoints"};
const std::string SettingsKeys::Painter::POINT_NEGATIVE{"NegativePoints"};
const std::string SettingsKeys::Painter::POINT_LAST_SELECTION{"LastSelection"};
const std::string SettingsKeys::Painter::POINT_X{"x"};
const std::string SettingsKeys::Painter::POINT_Y{"y"};
const std::vector<std::pair<std::string, int>> SerializeNames::BorderShapeNames = {
    {"Border2D", 0}, {"BorderDouble", 1}, {"BorderSimple", 2},      {"Corner", 3}, {"Polaroid", 4}, {"PostageStamp", 5},
    {"Rect", 6},     {"RectDouble", 7},   {"RectDoubleCrossed", 8},
};

namespace {

const CoreUtil::EffectOrderPriorities s_effectOrderPriorities = {
    {Proc::SettingsEffectInverseDiffusion::CLASS_ID, std::numeric_limits<int>::min() + 1},
    {Proc::SettingsEffectSmartBlur::CLASS_ID, std::numeric_limits<int>::max() - 1},
    {Proc::SettingsEffectColorBalance::CLASS_ID, std::numeric_limits<int>::max()},
};

const std::vector<Proc::Color> s_defaultContourColors = {Proc::Color::White(0), Proc::Color::Black(0)};

} // namespace

const CoreUtil::EffectOrderPriorities& CoreUtil::GetEffectOrderPriorities()
{
    return s_effectOrderPriorities;
}

int CoreUtil::GetEffectOrderPriority(const std::string& classId)
{
    const auto it = s_effectOrderPriorities.find(classId);
    return it == s_effectOrderPriorities.end() ? 0 : it->second;
}

const std::vector<Proc::Color>& CoreUtil::GetDefaultContourColors()
{
    return s_defaultContourColors;
}
const std::string EffectApplicationKeys::FaceAndCrop::CONTOUR{"CONTOUR"};
const std::string EffectApplicationKeys::FaceAndCrop::X{"X"};
const std::string EffectApplicationKeys::FaceAndCrop::Y{"Y"};
const std::string EffectApplicationKeys::FaceAndCrop::OUTLINE{"OUTLINE"};
const std::string EffectApplicationKeys::FaceAndCrop::EYEBROWS{"EYEBROWS"};
const std::string EffectApplicationKeys::FaceAndCrop::NOSE{"NOSE"};
const std::string EffectApplicationKeys::FaceAndCrop::EYES{"EYES"};
const std::string EffectApplicationKeys::FaceAndCrop::PUPIL{"PUPIL"};
const std::string EffectApplicationKeys::FaceAndCrop::MOUTH{"MOUTH"};
const std::string EffectApplicationKeys::FaceAndCrop::LEFT{"LEFT"};
const std::string EffectApplicationKeys::FaceAndCrop::RIGHT{"RIGHT"};
const std::string EffectApplicationKeys::FaceAndCrop::TOP{"TOP"};
const std::string EffectApplicationKeys::FaceAndCrop::BOTTOM{"BOTTOM"};
const std::string EffectApplicationKeys::FaceAndCrop::VERTICAL{"VERTICAL"};
const std::string EffectApplicationKeys::FaceAndCrop::HORIZONTAL{"HORIZONTAL"};
const std::string EffectApplicationKeys::FaceAndCrop::OUTER{"OUTER"};
const std::string EffectApplicationKeys::FaceAndCrop::INNER{"INNER"};
const std::string EffectApplicationKeys::FaceAndCrop::FRAME{"FRAME"};
const std::string EffectApplicationKeys::FaceAndCrop::TOP_LEFT{"TOP_LEFT"};
const std::string EffectApplicationKeys::FaceAndCrop::BOTTOM_RIGHT{"BOTTOM_RIGHT"};

namespace {

// The formats whose headers carry a print resolution.
const Helpers::FormatHelperCreatorsFromBlob s_formatHelperCreatorsFromBlob = {
    {Conf::IFormatCodecVideo::CODEC_ID_BMP,
     [](const boost::intrusive_ptr<IBlob>& data) { return std::make_unique<Helpers::FormatHelperBmp>(data); }},
    {Conf::IFormatCodecVideo::CODEC_ID_MJPEG,
     [](const boost::intrusive_ptr<IBlob>& data) { return std::make_unique<Helpers::FormatHelperJpeg>(data); }},
};
const Helpers::FormatHelperCreatorsFromPath s_formatHelperCreatorsFromPath = {
    {Conf::IFormatCodecVideo::CODEC_ID_BMP,
     [](const ioPath& path) { return std::make_unique<Helpers::FormatHelperBmp>(path); }},
    {Conf::IFormatCodecVideo::CODEC_ID_MJPEG,
     [](const ioPath& path) { return std::make_unique<Helpers::FormatHelperJpeg>(path); }},
};

} // namespace

const Helpers::FormatHelperCreatorsFromBlob& Helpers::GetFormatHelperCreatorsFromBlob()
{
    return s_formatHelperCreatorsFromBlob;
}

const Helpers::FormatHelperCreatorsFromPath& Helpers::GetFormatHelperCreatorsFromPath()
{
    return s_formatHelperCreatorsFromPath;
}

const std::vector<PixFmt> Const::CorePixelFormats{PIX_FMT_RGB24, PIX_FMT_BGRA, PIX_FMT_BGR0};

// 4. The statistics words; the class ids; the package names; the keys of
// effect settings; the alpha-helper name; the statistics vocabulary.
const std::string StatisticsWords::ADJUST{"ADJUST"};
const std::string StatisticsWords::ALBUM{"ALBUM"};
const std::string StatisticsWords::AUTO{"AUTO"};
const std::string StatisticsWords::BORDER{"BORDER"};
const std::string StatisticsWords::BRUSH{"BRUSH"};
const std::string StatisticsWords::COLLAGE{"COLLAGE"};
const std::string StatisticsWords::COLOUR{"COLOUR"};
const std::string StatisticsWords::COPYPASTE{"COPYPASTE"};
const std::string StatisticsWords::CROP{"CROP"};
const std::string StatisticsWords::DELETE{"DELETE"};
const std::string StatisticsWords::FRAME{"FRAME"};
const std::string StatisticsWords::MANUAL{"MANUAL"};
const std::string StatisticsWords::PRESET_ID{"PRESET_ID"};
const std::string StatisticsWords::RESIZE{"RESIZE"};
const std::string StatisticsWords::ROTATE{"ROTATE"};
const std::string StatisticsWords::TEXT{"TEXT"};
const std::string StatisticsWords::TRANSFORMCROP{"TRANSFORMCROP"};
const std::string EffectSettingsNames::ClassIds::TILE_STUB{"effectSettingsTileStub"};
const std::string EffectSettingsNames::ClassIds::CUT_STUB{"effectSettingsCutStub"};
const std::string CutSettingsStub::CLASS_ID{EffectSettingsNames::ClassIds::CUT_STUB};
const std::string TileSettingsStub::CLASS_ID{EffectSettingsNames::ClassIds::TILE_STUB};
const std::string EffectSettingsNames::ClassIds::FACE_PACKAGE{"SettingsEffectFacePackage"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE{""};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST{"valEffectSettingsPackageNameAdjust"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE{
    "valEffectSettingsPackageNameAutoEnhance"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE{
    "valEffectSettingsPackageNameDeepEnhance"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE{
    "valEffectSettingsPackageNameWhiteBalance"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE{
    "valEffectSettingsPackageNameDeepDenoise"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET{"valEffectSettingsPackageNameReset"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER{
    "valEffectSettingsPackageNameAutoRestorer"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_COPYPASTE{"valEffectSettingsPackageNameCopyPaste"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS{"valEffectSettingsPackageNameEffects"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND{
    "valEffectSettingsPackageNameRemoveBackground"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RETOUCH{
    "valEffectSettingsPackageNameAutoRetouch"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH{"valEffectSettingsPackageNameRetouch"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE{"valEffectSettingsPackageNameRotate"};
const std::string IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESIZE{"valEffectSettingsPackageNameResize"};
const std::string IPhotoCoreDrawer::VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE{"valCustomFrameSettingsNameCollage"};
const std::string IEffectSettings::EFFECTS{"keyEffectsCollection"};
const std::string IEffectSettings::EFFECT{"keyEffectItem"};
const std::string IEffectSettings::HELPER_SETTINGS{"tagEffectSettingsHelper"};
const std::string IEffectSettings::IMPL_NAME{"implName"};
const std::string EffectApplicationKeys::ALPHA_HELPER_NAME{"applyEffectAlphaHelper"};
const std::string IStatisticsEventHandler::SUFFIX_APPLIED{"_APPLIED"};
const std::string IStatisticsEventHandler::SUFFIX_CANCELED{"_CANCELED"};
const std::string IStatisticsEventHandler::SUFFIX_RESETED{"_RESETED"};
const std::string IStatisticsEventHandler::SUFFIX_PLUS{"_PLUS"};
const std::string IStatisticsEventHandler::SUFFIX_MINUS{"_MINUS"};
const std::string IStatisticsEventHandler::SUFFIX_ERROR{"_ERROR"};
const std::string IStatisticsEventHandler::SUFFIX_FINISHED{"_FINISHED"};
const std::string IStatisticsEventHandler::VAL_YES{"YES"};
const std::string IStatisticsEventHandler::VAL_NO{"NO"};
const std::string IStatisticsEventHandler::KEY_TYPE{"TYPE"};
const std::string IStatisticsEventHandler::KEY_SOURCE{"SOURCE"};
const std::string IStatisticsEventHandler::KEY_ACTION_NAME{"ACTION_NAME"};
const std::string IStatisticsEventHandler::KEY_SETTING_NAME{"SETTING_NAME"};
const std::string IStatisticsEventHandler::KEY_TAB_NAME{"TAB_NAME"};
const std::string IStatisticsEventHandler::KEY_TOOL_NAME{"TOOL_NAME"};
const std::string IStatisticsEventHandler::KEY_TOOL_TYPE{"TOOL_TYPE"};
const std::string IStatisticsEventHandler::KEY_NAME_SECTION{"NAME_SECTION"};
const std::string IStatisticsEventHandler::KEY_SIZE{"SIZE"};
const std::string IStatisticsEventHandler::KEY_WIDTH{"WIDTH"};
const std::string IStatisticsEventHandler::KEY_HEIGHT{"HEIGHT"};
const std::string IStatisticsEventHandler::KEY_COLOR{"COLOR"};
const std::string IStatisticsEventHandler::KEY_COLOUR{StatisticsWords::COLOUR};
const std::string IStatisticsEventHandler::KEY_SPACING{"SPACING"};
const std::string IStatisticsEventHandler::KEY_ROUNDING{"ROUNDING"};
const std::string IStatisticsEventHandler::VAL_OK{"OK"};
const std::string IStatisticsEventHandler::VAL_BROWSE{"BROWSE"};
const std::string IStatisticsEventHandler::VAL_COLOUR{StatisticsWords::COLOUR};
const std::string IStatisticsEventHandler::NAME_FILE_OPENED{"FILE_OPENED"};
const std::string IStatisticsEventHandler::NAME_FILE_OPEN_ERROR{"OPEN"};
const std::string IStatisticsEventHandler::NAME_SAVING_IMAGE{"FILE_SAVED"};
const std::string IStatisticsEventHandler::NAME_SAVE_CLICK{"SAVE_CLICK"};
const std::string IStatisticsEventHandler::NAME_EXPORT_CLICK{"EXPORT_CLICK"};
const std::string IStatisticsEventHandler::NAME_FILE_PRINTED{"FILE_PRINTED"};
const std::string IStatisticsEventHandler::NAME_GET_SCREENSHOT{"GET_SCREENSHOT"};
const std::string IStatisticsEventHandler::NAME_REMOVE_IMAGE{"REMOVE_IMAGE"};
const std::string IStatisticsEventHandler::NAME_SHOW_SAVE_PRESETS_WINDOW{"SHOW_SAVE_PRESETS_WINDOW"};
const std::string IStatisticsEventHandler::NAME_PROGRAM_ERROR{"PROGRAM_ERROR"};
const std::string IStatisticsEventHandler::KEY_RESULT{"RESULT"};
const std::string IStatisticsEventHandler::KEY_FILE_NAME{"FILE_NAME"};
const std::string IStatisticsEventHandler::KEY_FILE_EXTENSION{"FILE_EXTENSION"};
const std::string IStatisticsEventHandler::KEY_INPUT_FORMAT{"INPUT_FORMAT"};
const std::string IStatisticsEventHandler::KEY_RESOLUTION{"RESOLUTION"};
const std::string IStatisticsEventHandler::KEY_OPENING_TYPE{"OPENING_TYPE"};
const std::string IStatisticsEventHandler::KEY_ERROR{"ERROR"};
const std::string IStatisticsEventHandler::KEY_ERROR_REASON{"ERROR_REASON"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_OUTPUT_FORMAT{"OUTPUT_FORMAT"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_SAVING_TYPE{"SAVING_TYPE"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_JPEG_SETTINGS{"JPEG_SETTINGS"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_TIFF_SETTINGS_CHANGED{"TIFF_SETTINGS_CHANGED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_AUTHOR_CHANGED{"AUTHOR_CHANGED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_DESCRIPTION_CHANGED{"DESCRIPTION_CHANGED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_DEL_GPS_DATA_CHANGED{"DEL_GPS_DATA_CHANGED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_DEL_METADATA_CHHANGED{"DEL_METADATA_CHHANGED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_EDITED{"EDITED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_ARROWS{"ADDED_ARROWS"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_FRAMES{"ADDED_FRAMES"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_HIGHLIGHTERS{"ADDED_HIGHLIGHTERS"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_LINES{"ADDED_LINES"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_PIXMAPS{"PIXMAP_TEXTS"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ADDED_TEXTS{"ADDED_TEXTS"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_CROPPED{"CROPPED"};
const std::string IStatisticsEventHandler::KEY_SAVING_IMAGE_ACT_AFTER_SELECT{"ACT_AFTER_SELECT"};
const std::string IStatisticsEventHandler::KEY_SELECTED_ACTION{"SELECTED_ACTION"};
const std::string IStatisticsEventHandler::VAL_RESULT_SUCCESS{"SUCCESS"};
const std::string IStatisticsEventHandler::VAL_RESULT_FAILURE{"FAILURE"};
const std::string IStatisticsEventHandler::VAL_RESULT_CANCEL{"CANCEL"};
const std::string IStatisticsEventHandler::VAL_OPENING_TYPE_LAST_EDITED{"LAST_EDITED"};
const std::string IStatisticsEventHandler::VAL_TYPE_NEW{"NEW"};
const std::string IStatisticsEventHandler::VAL_TYPE_OTHER{"OTHER"};
const std::string IStatisticsEventHandler::VAL_SAVING_IMAGE_SAVING_TYPE_WINDOW{"WINDOW"};
const std::string IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_ADD{"ADD"};
const std::string IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_DELETE{StatisticsWords::DELETE};
const std::string IStatisticsEventHandler::VAL_SAVING_IMAGE_METADATA_CHANGED_EDIT{"EDIT"};
const std::string IStatisticsEventHandler::VAL_SELECTED_ACTION_SAVE{"SELECTED_ACTION_SAVE"};
const std::string IStatisticsEventHandler::VAL_SELECTED_ACTION_DONT_SAVE{"SELECTED_ACTION_DONT_SAVE"};
const std::string IStatisticsEventHandler::VAL_SELECTED_ACTION_CANCEL{"SELECTED_ACTION_CANCEL"};
const std::string IStatisticsEventHandler::NAME_CLICK_EFFECT_MENU{"CLICK_EFFECT_MENU"};
const std::string IStatisticsEventHandler::NAME_EFFECT_CLICK{"EFFECT_CLICK"};
const std::string IStatisticsEventHandler::NAME_EFFECT_APPLIED{"EFFECT_APPLIED"};
const std::string IStatisticsEventHandler::NAME_EFFECT_RESETED{"EFFECT_RESETED"};
const std::string IStatisticsEventHandler::NAME_EFFECT_FAVORITES_ADDED{"FAVORITES_ADDED"};
const std::string IStatisticsEventHandler::NAME_EFFECT_FAVORITES_REMOVED{"FAVORITES_RM"};
const std::string IStatisticsEventHandler::NAME_CLICK_ADJUST_MENU{"CLICK_ADJUST_MENU"};
const std::string IStatisticsEventHandler::NAME_EFFECT_ADJUST{StatisticsWords::ADJUST};
const std::string IStatisticsEventHandler::NAME_AUTO_ADJUST{"CLICK_AUTO_ADJUST"};
const std::string IStatisticsEventHandler::NAME_MANUAL_ADJUST{"CLICK_MANUAL_ADJUST"};
const std::string IStatisticsEventHandler::NAME_WHITE_BALANCE{"WHITE_BALANCE"};
const std::string IStatisticsEventHandler::NAME_AI_ENHANCE{"AI_ENHANCE"};
const std::string IStatisticsEventHandler::NAME_AI_DENOISE{"AI_DENOISE"};
const std::string IStatisticsEventHandler::NAME_HDR_LIGHTING{"HDR_LIGHTNING"};
const std::string IStatisticsEventHandler::NAME_FOCUS_APPLIED{"FOCUS_APPLIED"};
const std::string IStatisticsEventHandler::NAME_COLLAGE{StatisticsWords::COLLAGE};
const std::string IStatisticsEventHandler::NAME_COLLAGE_MAGIC_ENHANCE{"MAGIC_ENHANCE_OLD"};
const std::string IStatisticsEventHandler::KEY_EFFECT_NAME{"EFFECT_NAME"};
const std::string IStatisticsEventHandler::KEY_EFFECT_GROUP{"GROUP_NAME"};
const std::string IStatisticsEventHandler::KEY_EFFECT_INTENCITY{"EFFECT_INTENCITY"};
const std::string IStatisticsEventHandler::KEY_PRESET_NAME{"PRESET_NAME"};
const std::string IStatisticsEventHandler::KEY_PRESET_APPLIED{"PRESET_APPLIED"};
const std::string IStatisticsEventHandler::KEY_UPSCALER_APPLIED{"UPSCALER_APPLIED"};
const std::string IStatisticsEventHandler::KEY_COLLAGE_NAME{"COLLAGE_NAME"};
const std::string IStatisticsEventHandler::VAL_FOCUS_TYPE_ARCHITECTURE{"ARCHITECTURE"};
const std::string IStatisticsEventHandler::VAL_FOCUS_TYPE_FREE{"FREE"};
const std::string IStatisticsEventHandler::VAL_FOCUS_TYPE_MACRO{"MACRO"};
const std::string IStatisticsEventHandler::VAL_FOCUS_TYPE_NATURE{"NATURE"};
const std::string IStatisticsEventHandler::VAL_FOCUS_TYPE_PORTRAIT{"PORTRAIT"};
const std::string IStatisticsEventHandler::NAME_CROP{StatisticsWords::CROP};
const std::string IStatisticsEventHandler::NAME_EFFECT_ROTATE{StatisticsWords::ROTATE};
const std::string IStatisticsEventHandler::NAME_EFFECT_FLIP{"FLIP"};
const std::string IStatisticsEventHandler::NAME_RESIZE{StatisticsWords::RESIZE};
const std::string IStatisticsEventHandler::NAME_CLICK_RESIZE_MENU{"CLICK_RESIZE_MENU"};
const std::string IStatisticsEventHandler::NAME_STRAIGHTEN{"STRAIGHTEN"};
const std::string IStatisticsEventHandler::NAME_AUTOSTRAIGHTEN{"AUTOSTRAIGHTEN"};
const std::string IStatisticsEventHandler::NAME_ALIGNMENT_HORIZON{"ALIGNMENT_HORIZON"};
const std::string IStatisticsEventHandler::KEY_CROP_WIDTH_TO_HEIGHT{"WIDTH_TO_HEIGHT"};
const std::string IStatisticsEventHandler::KEY_SAVE_PROPORTION{"SAVE_PROPORTION"};
const std::string IStatisticsEventHandler::KEY_RESIZE_UNITS{"UNITS"};
const std::string IStatisticsEventHandler::KEY_RESIZE_PRESET_SELECTION{"PRESET_SELECTION"};
const std::string IStatisticsEventHandler::KEY_HORIZON_LINE_DEFINED{"HORIZON_LINE_DEFINED"};
const std::string IStatisticsEventHandler::KEY_STRAIGHTEN_LEVEL_TOOL_APPLIED{"LEVEL_TOOL_APPLIED"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_PIXELS{"pixels"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_PERCENTS{"percent"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_CM{"cm"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_INCHES{"inches"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_MM{"mm"};
const std::string IStatisticsEventHandler::VAL_RESIZE_UNITS_POINTS{"points"};
const std::string IStatisticsEventHandler::VAL_RESIZE_PRESET_SELECTION_PREVIEW{"PREVIEW"};
const std::string IStatisticsEventHandler::NAME_CLICK_RETOUCH_MENU{"CLICK_RETOUCH_MENU"};
const std::string IStatisticsEventHandler::NAME_CLICK_AUTO_RETOUCH{"CLICK_AUTO_RETOUCH"};
const std::string IStatisticsEventHandler::NAME_CLICK_MANUAL_RETOUCH{"CLICK_MANUAL_RETOUCH"};
const std::string IStatisticsEventHandler::NAME_RETOUCH_CLICK{"RETOUCH_CLICK"};
const std::string IStatisticsEventHandler::NAME_RETOUCH_SETTING_CLICK{"RETOUCH_SETTING_CLICK"};
const std::string IStatisticsEventHandler::NAME_RETOUCH_TOOL_SELECTED{"RETOUCH_TOOL_SELECTED"};
const std::string IStatisticsEventHandler::NAME_RETOUCH_APPLIED{"RETOUCH_APPLIED"};
const std::string IStatisticsEventHandler::NAME_RETOUCH_RESETED{"RETOUCH_RESETED"};
const std::string IStatisticsEventHandler::NAME_RESTORE_CLICK{"CLICK_RESTORE_MENU"};
const std::string IStatisticsEventHandler::NAME_RESTORE{"RESTORE"};
const std::string IStatisticsEventHandler::KEY_RETOUCH_NAME{"RETOUCH_NAME"};
const std::string IStatisticsEventHandler::KEY_RETOUCH_TYPE{"RETOUCH_TYPE"};
const std::string IStatisticsEventHandler::KEY_RETOUCH_COLOUR{"RETOUCH_COLOUR"};
const std::string IStatisticsEventHandler::KEY_RETOUCH_COLOUR_TYPE{"COLOUR_TYPE"};
const std::string IStatisticsEventHandler::KEY_FACE_DETECTION{"FACE_DETECTION"};
const std::string IStatisticsEventHandler::KEY_RESTORE_TYPE{"RESTORE_TYPE"};
const std::string IStatisticsEventHandler::VAL_RETOUCH_TYPE_AUTO{StatisticsWords::AUTO};
const std::string IStatisticsEventHandler::VAL_RETOUCH_TYPE_MANUAL{StatisticsWords::MANUAL};
const std::string IStatisticsEventHandler::VAL_RETOUCH_TYPE_AUTO_AND_MANUAL{"AUTO_AND_MANUAL"};
const std::string IStatisticsEventHandler::VAL_RETOUCH_COLOUR_TYPE_CUSTOM{"CUSTOM"};
const std::string IStatisticsEventHandler::VAL_RETOUCH_COLOUR_TYPE_PALETTE{"PALETTE"};
const std::string IStatisticsEventHandler::VAL_RESTORED{"RESTORED"};
const std::string IStatisticsEventHandler::VAL_COLORIZED{"COLORIZED"};
const std::string IStatisticsEventHandler::NAME_CLICK_OBJECT_MENU{"CLICK_OBJECT_MENU"};
const std::string IStatisticsEventHandler::NAME_OBJECT_RM{"OBJECT_RM"};
const std::string IStatisticsEventHandler::NAME_OBJECT_RM_CLICK_MANUAL_TAB{"OBJECT_RM_CLICK_MANUAL_TAB"};
const std::string IStatisticsEventHandler::NAME_OBJECT_RM_TOOL_APPLIED{"OBJECT_RM_TOOL_APPLIED"};
const std::string IStatisticsEventHandler::NAME_OBJECT_RM_APPLIED{"OBJECT_RM_APPLIED"};
const std::string IStatisticsEventHandler::KEY_OBJECT_RM_VARIATION{"VARIATION"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_MENU_CLICK{"CLICK_BACKGROUND_MENU"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM{"BACKGROUND_RM"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_MANUAL{"CLICK_REMOVE_BACKGROUND"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_AUTO_SELECTION{"BACKGROUND_AUTO_SELECTION"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_MANUAL_SELECTION{"BACKGROUND_MANUAL_SELECTION"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_EDIT_CLICK{"CLICK_EDIT_BACKGROUND"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_EDIT{"EDIT_BACKGROUND"};
const std::string IStatisticsEventHandler::NAME_BACKGROUND_RM_RESULT{"BACKGROUND_RESULT"};
const std::string IStatisticsEventHandler::KEY_BACKGROUND_RM_BACKGROUND_TYPE{"BACKGROUND_TYPE"};
const std::string IStatisticsEventHandler::VAL_BACKGROUND_RM_BACKGROUND_TYPE_COLOR{KEY_COLOR};
const std::string IStatisticsEventHandler::VAL_BACKGROUND_RM_BACKGROUND_TYPE_IMAGE{"PICTURE"};
const std::string IStatisticsEventHandler::VAL_BACKGROUND_RM_BACKGROUND_TYPE_TRANSPARENT{"WITHOUT_BACKGROUND"};
const std::string IStatisticsEventHandler::NAME_SELECTION_TOOL_SELECTED{"SELECTION_TOOL_SELECTED"};
const std::string IStatisticsEventHandler::NAME_SELECTON_TOOL_APPLIED{"SELECTON_TOOL_APPLIED"};
const std::string IStatisticsEventHandler::NAME_SELECTION_TOOLS_ADJUST{"SELECTION_TOOLS_ADJUST"};
const std::string IStatisticsEventHandler::NAME_CLEAR_SELECTION{"CLEAR_SELECTION"};
const std::string IStatisticsEventHandler::NAME_INVERT_SELECTION{"INVERT_SELECTION"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_AUTO{StatisticsWords::AUTO};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH{StatisticsWords::BRUSH};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_ERASER{"ERASER"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_LASSO{"LASSO"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_POLIGONAL_LASSO{"POLIGONAL_LASSO"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_MAGNETIC_LASSO{"MAGNETIC_LASSO"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_MAGIC_WAND{"MAGIC_WAND"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_POINT_AI_SELECTION{"POINT_AI_SELECTION"};
const std::string IStatisticsEventHandler::VAL_TOOL_NAME_STAMP{"STAMP"};
const std::string IStatisticsEventHandler::VAL_SELECTON_TOOL_TYPE_FRAME{StatisticsWords::FRAME};
const std::string IStatisticsEventHandler::NAME_SHAPE_ARROW{"ARROW"};
const std::string IStatisticsEventHandler::NAME_SHAPE_BALLOON{"TEXT_BALLOON"};
const std::string IStatisticsEventHandler::NAME_SHAPE_BORDER{StatisticsWords::BORDER};
const std::string IStatisticsEventHandler::NAME_SHAPE_COLLAGE{StatisticsWords::COLLAGE};
const std::string IStatisticsEventHandler::NAME_SHAPE_FRAME{StatisticsWords::FRAME};
const std::string IStatisticsEventHandler::NAME_SHAPE_GROUPED{"SHAPE_GROUPED"};
const std::string IStatisticsEventHandler::NAME_SHAPE_HIGHLIGHTER{"HIGHLIGHTER"};
const std::string IStatisticsEventHandler::NAME_SHAPE_LINE{"LINE"};
const std::string IStatisticsEventHandler::NAME_SHAPE_TEXT{StatisticsWords::TEXT};
const std::string IStatisticsEventHandler::KEY_SHAPE_LOCATION_CHANGE{"LOCATION_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_RESIZE{StatisticsWords::RESIZE};
const std::string IStatisticsEventHandler::KEY_SHAPE_COLOR_CHANGE{"COLOR_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_OUTLINE_COLOR_CHANGE{"OUTLINE_COLOR_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_WIDTH_CHANGE{"WIDTH_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_OUTLINE_WIDTH_CHANGE{"OUTLINE_WIDTH_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_LENGTH_CHANGE{"LENGTH_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_LINE_STYLE{"LINE_STYLE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_DELETED{"DELETED"};
const std::string IStatisticsEventHandler::KEY_SHAPE_PRESET_ID{StatisticsWords::PRESET_ID};
const std::string IStatisticsEventHandler::KEY_SHAPE_PRESET_ID_STYLE{"PRESET_ID_STYLE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_TEXT_FONT{"FONT"};
const std::string IStatisticsEventHandler::KEY_SHAPE_TEXT_FONT_STYLE{"FONT_STYLE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_TEXT_SIZE_CHANGE{"SIZE_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_TEXT_ALIGNMENT_CHANGE{"ALIGNMENT_CHANGE"};
const std::string IStatisticsEventHandler::KEY_SHAPE_TEXT_BORDER_SIZE_CHANGE{"BORDER_SIZE_CHANGE"};
const std::string IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_SOLID{"SOLID"};
const std::string IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASH{"DASH"};
const std::string IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DOT{"DOT"};
const std::string IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASHDOT{"DASH-DOT"};
const std::string IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASHDOTDOT{"DASH-DOT-DOT"};
const std::string IStatisticsEventHandler::VAL_SHAPE_PRESET_ID_STYLE_BASIC{"BASIC"};
const std::string IStatisticsEventHandler::VAL_SHAPE_PRESET_ID_STYLE_TAPERED{"TAPERED"};
const std::string IStatisticsEventHandler::NAME_CLICK_COPYPASTE_MENU{"CLICK_COPYPASTE_MENU"};
const std::string IStatisticsEventHandler::NAME_COPYPASTE{StatisticsWords::COPYPASTE};
const std::string IStatisticsEventHandler::NAME_COPYPASTE_BUTTON_CLICK{"COPYPASTE_BUTTON_CLICK"};
const std::string IStatisticsEventHandler::NAME_COPYPASTE_APPLIED{"COPYPASTE_APPLIED"};
const std::string IStatisticsEventHandler::NAME_PASTE_APPLIED{"PASTE_APPLIED"};
const std::string IStatisticsEventHandler::KEY_PASTE_OPACITY_CHANGE{"OPACITY_CHANGE"};
const std::string IStatisticsEventHandler::KEY_PASTE_OUTLINE{"OUTLINE"};
const std::string IStatisticsEventHandler::KEY_PASTE_ROUNDED_CORNERS{"ROUNDED_CORNERS"};
const std::string IStatisticsEventHandler::KEY_PASTE_SHADOW{"SHADOW"};
const std::string IStatisticsEventHandler::KEY_PASTE_SHADOW_ANGLE_CHANGE{"SHADOW_ANGLE_CHANGE"};
const std::string IStatisticsEventHandler::KEY_PASTE_SHADOW_BLUR_CHANGE{"SHADOW_BLUR_CHANGE"};
const std::string IStatisticsEventHandler::KEY_PASTE_SHADOW_COLOUR_CHANGE{"SHADOW_COLOUR_CHANGE"};
const std::string IStatisticsEventHandler::VAL_COPYPASTE_ACTION_NAME_COPY{"COPY"};
const std::string IStatisticsEventHandler::VAL_COPYPASTE_ACTION_NAME_CUT{"CUT"};
const std::string IStatisticsEventHandler::VAL_COPYPASTE_ACTION_NAME_DELETE{StatisticsWords::DELETE};
const std::string IStatisticsEventHandler::VAL_COPYPASTE_ACTION_NAME_PASTE_BUF{"PASTE_BUF"};
const std::string IStatisticsEventHandler::VAL_COPYPASTE_ACTION_NAME_PASTE_PC{"PASTE_PC"};
const std::string IStatisticsEventHandler::NAME_SCALE_CHANGED{"SCALE_CHANGED"};
const std::string IStatisticsEventHandler::VAL_SCALE_BUTTONS{"BUTTON"};
const std::string IStatisticsEventHandler::VAL_SCALE_SLIDER{"SLIDER"};
const std::string IStatisticsEventHandler::VAL_SCALE_TOUCHPAD{"TOUCHPAD"};
const std::string IStatisticsEventHandler::VAL_SCALE_WHEEL{"WHEEL"};
const std::string IStatisticsEventHandler::NAME_LIST_IMAGE{"LIST_CLICK"};
const std::string IStatisticsEventHandler::VAL_SOURCE_HOTKEY_ARROW{"HOTKEY_ARROW"};
const std::string IStatisticsEventHandler::VAL_SOURCE_HOTKEY_PAGE{"HOTKEY_PAGE"};
const std::string IStatisticsEventHandler::VAL_SOURCE_TOOLBAR{"TOOLBAR"};
const std::string IStatisticsEventHandler::NAME_COMPARE{"COMPARE"};
const std::string IStatisticsEventHandler::NAME_BEFORE_AFTER{"BEFORE_AFTER"};
const std::string IStatisticsEventHandler::NAME_CLICK_MANAGER{"CLICK_MANAGER"};
const std::string IStatisticsEventHandler::NAME_HOTKEY_WINDOW{"HOTKEY_WINDOW"};
const std::string IStatisticsEventHandler::KEY_HOTKEY_WINDOW_OPENED{"HOTKEY_WINDOW_OPENED"};
const std::string IStatisticsEventHandler::NAME_HINT_CLICK{"HINT_CLICK"};
const std::string IStatisticsEventHandler::KEY_HINT_NAME{"HINT_NAME"};
const std::string IStatisticsEventHandler::NAME_TAKE_TUTORIAL_CLICK{"TAKE_TUTORIAL_CLICK"};
const std::string IStatisticsEventHandler::KEY_FIRST_START{"FIRST_START"};
const std::string IStatisticsEventHandler::NAME_TAKE_TUTORIAL_FINISHED{"TAKE_TUTORIAL_FINISHED"};
const std::string IStatisticsEventHandler::NAME_TUTORIAL_EXIT{"TUTORIAL_EXIT"};
const std::string IStatisticsEventHandler::NAME_TUTORIAL_SKIP{"TUTORIAL_SKIP"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_AUTO_RESTORER{"HINT_AUTO_RESTORER"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_BLEMISH_RM{"BLEMISH_RM"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_EYE_COLOUR{"EYE_COLOUR"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_GLARE_RM{"GLARE_RM"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_MASCARA{"MASCARA"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_OBLECT_RM{"OBLECT_RM"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_RED_EYE_RM{"RED_EYE_RM"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_RESHAPE{"RESHAPE"};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_SELECTION_TOOLS_ADJUST{NAME_SELECTION_TOOLS_ADJUST};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_WHITE_BALANCE{NAME_WHITE_BALANCE};
const std::string IStatisticsEventHandler::VAL_HINT_NAME_WRINKLE_RM{"WRINKLE_RM"};
const std::string IStatisticsEventHandler::NAME_COLORPICKER_BUTTON_CLICK{"COLORPICKER_CLICK"};
const std::string IStatisticsEventHandler::NAME_COLORPICKER_APPLIED{"COLORPICKER_APPLIED"};
const std::string IStatisticsEventHandler::KEY_COLORPICKER_TOOL{"COLOR_TOOL"};
const std::string IStatisticsEventHandler::VAL_COLORPICKER_TOOL_CUSTOM{"TOOL_CUSTOM"};
const std::string IStatisticsEventHandler::VAL_COLORPICKER_TOOL_PIPETTE{"TOOL_PIPETTE"};
const std::string IStatisticsEventHandler::VAL_COLORPICKER_TOOL_TABLE{"TOOL_TABLE"};
const std::string IStatisticsEventHandler::NAME_PHOTO_TAGGED{"PHOTO_TAGGED"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_PEOPLE{"PARAM_PEOPLE_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_ANIMALS{"PARAM_ANIMALS_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_FOOD{"PARAM_FOOD_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_TRANSPORT{"PARAM_TRANSPORT_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_STUFF{"PARAM_STUFF_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_SPORT{"PARAM_SPORT_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_INDOOR{"PARAM_INDOOR_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_OUTDOOR{"PARAM_OUTDOOR_TAG"};
const std::string IStatisticsEventHandler::KEY_PHOTO_TAGGED_OTHER{"PARAM_OTHER"};
const std::string IStatisticsEventHandler::NAME_CLICK_ALL_UPLOADED{"CLICK_ALL_UPLOADED"};
const std::string IStatisticsEventHandler::NAME_CLICK_PEOPLE{"CLICK_PEOPLE"};
const std::string IStatisticsEventHandler::NAME_CLICK_PLACES{"CLICK_PLACES"};
const std::string IStatisticsEventHandler::NAME_CLICK_CREATE_ALBUM{"CLICK_CREATE_ALBUM"};
const std::string IStatisticsEventHandler::NAME_CLICK_ADD_TO_ALBUM{"CLICK_ADD_TO_ALBUM"};
const std::string IStatisticsEventHandler::KEY_LAUNCH_MODE{"LAUNCH_TYPE"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_EDITOR{"EDITOR_LAUNCH"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_EXTERNAL{"EXTERNAL"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_COMMAND_LINE{"COMMAND_LINE"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_CONTEXT_MENU{"CONTEXT_MENU"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_DIALOG{"DIALOG"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_DRAGNDROP{"DRAGNDROP"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_SHORTCUT{"SHORTCUT"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_MAIN_MENU{"MAIN_MENU"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_MODE_SWITCHER{"MODE_SWITCHER"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_FIRST_SCREEN_BUTTON{"FIRST_SCREEN_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_TOP_PANEL_BUTTON{"TOP_PANEL_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_BOTTOM_PANEL_BUTTON{"BOTTOM_PANEL_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_SINGLE_PANEL_BUTTON{"SINGLE_PANEL_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_MULTIPLE_PANEL_BUTTON{"MULTIPLE_PANEL_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_SCALE_PANEL_BUTTON{"SCALE_PANEL_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_TILE_BUTTON{"TILE_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_TILE_DOUBLE_CLICK{"DOUBLE_CLICK"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_DOUBLE_CLICK{
    "VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_DOUBLE_CLICK"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_SIDE_PANEL_ITEM_LABEL_BUTTON{"SECTION_TITLE_BUTTON"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_CANCELL_ADD_ALBUM{"CANCELL_ADD_ALBUM"};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_COLLAGE{StatisticsWords::COLLAGE};
const std::string IStatisticsEventHandler::VAL_LAUNCH_MODE_ROTATE{StatisticsWords::ROTATE};
const std::string IStatisticsEventHandler::NAME_SHOW_SHARING_PRESETS_WINDOW{"SHOW_SHARING_PRESETS_WINDOW"};
const std::string IStatisticsEventHandler::NAME_SHARING_FINISHED{"SHARING_FINISH"};
const std::string IStatisticsEventHandler::KEY_SHARING_METHOD{"PARAM_METHOD"};
const std::string IStatisticsEventHandler::VAL_SHARE_TO_GOOGLE_DRIVE{"GOOGLE_DRIVE"};
const std::string IStatisticsEventHandler::NAME_FILE_SHARED{"FILE_SHARED"};
const std::string IStatisticsEventHandler::KEY_SHARE_SHARING_PLACE{"SHARING_PLACE"};
const std::string IStatisticsEventHandler::KEY_SHARE_ALBUM{StatisticsWords::ALBUM};
const std::string IStatisticsEventHandler::KEY_SHARE_PC_SAVED{"PC_SAVED"};
const std::string IStatisticsEventHandler::KEY_SHARE_VIEW_POST_CLICK{"VIEW_POST_CLICK"};
const std::string IStatisticsEventHandler::KEY_SHARE_VIEW_FOLDER_CLICK{"VIEW_FOLDER_CLICK"};
const std::string IStatisticsEventHandler::KEY_SHARE_PRIVACY{"PRIVACY"};
const std::string IStatisticsEventHandler::KEY_SHARE_PRIVACY_ALL{"ALL"};
const std::string IStatisticsEventHandler::KEY_SHARE_PRIVACY_FRIENDS{"FRIENDS"};
const std::string IStatisticsEventHandler::KEY_SHARE_PRIVACY_FRIENDS_OF_FRIENDS{"FRIENDS_OF_FRIENDS"};
const std::string IStatisticsEventHandler::KEY_SHARE_PRIVACY_ME{"ME"};
const std::string IStatisticsEventHandler::VAL_SHARE_ALBUM_USER{"USER"};

// 5. The serialisation names; four tool names are statistics words.
const std::string SerializeNames::ToolsName::NONE{"NONE"};
const std::string SerializeNames::ToolsName::ADJUST{StatisticsWords::ADJUST};
const std::string SerializeNames::ToolsName::AUTO_RESTORER{"AUTO_RESTORER"};
const std::string SerializeNames::ToolsName::EFFECTS{"EFFECTS"};
const std::string SerializeNames::ToolsName::COPYPASTE{StatisticsWords::COPYPASTE};
const std::string SerializeNames::ToolsName::OBJECT_ERASE{"OBJECT_ERASE"};
const std::string SerializeNames::ToolsName::BACKGROUND_ERASE{"BACKGROUND_ERASE"};
const std::string SerializeNames::ToolsName::TEXT{StatisticsWords::TEXT};
const std::string SerializeNames::ToolsName::SCIENCE{"SCIENCE"};
const std::string SerializeNames::ToolsName::RETOUCH{"RETOUCH"};
const std::string SerializeNames::ToolsName::TRANSFORM_CROP{StatisticsWords::TRANSFORMCROP};
const std::string SerializeNames::ToolsName::STUB{"STUB"};
const std::string SerializeNames::Common::INFO{"Info"};
const std::string SerializeNames::Keys::TOOL_NAME{"ToolName"};
const std::string SerializeNames::Keys::PRESERVE_TOOL_ID{"PreserveToolId"};
const std::string SerializeNames::Keys::INDEX{"Index"};
const std::string SerializeNames::Keys::VISIBLE{"Visible"};
const std::string SerializeNames::Keys::SAVED{"Saved"};
const std::string SerializeNames::Keys::PRESET_ID{"PresetID"};
const std::string SerializeNames::Keys::Z_VALUE{"ZValue"};
const std::string SerializeNames::Keys::CHANGE_TYPE{"ChangeType"};
const std::string SerializeNames::Keys::INFO_TYPE_BASE_TOOL_NAME{"InfoTypeBaseToolName"};
const std::string SerializeNames::Keys::POSITION_X{"PositionX"};
const std::string SerializeNames::Keys::POSITION_Y{"PositionY"};
const std::string SerializeNames::Keys::ROTATION_ANGLE{"RotationAngle"};
const std::string SerializeNames::Keys::POSITION_DEFAULT{"PositionDefault"};
const std::string SerializeNames::Keys::COLOR{"Color"};
const std::string SerializeNames::Keys::OUTLINE_COLOR{"OutlineColor"};
const std::string SerializeNames::Keys::PROJECTION{"Projection"};
const std::string SerializeNames::Keys::PROJECTION_FACTOR{"ProjectionFactor"};
const std::string SerializeNames::Keys::SCALE{"Scale"};
const std::string SerializeNames::Keys::SHEAR{"Shear"};
const std::string SerializeNames::Keys::SUFFIX_X{"X"};
const std::string SerializeNames::Keys::SUFFIX_Y{"Y"};
const std::string SerializeNames::Keys::HEIGHT{"Height"};
const std::string SerializeNames::Keys::WIDTH{"Width"};
const std::string SerializeNames::Keys::VALUE{"Value"};
const std::string SerializeNames::Keys::THICKNESS{"Thickness"};
const std::string SerializeNames::Keys::OUTLINE_THICKNESS{"OutlineThickness"};
const std::string SerializeNames::Keys::STYLE{"Style"};
const std::string SerializeNames::Keys::LENGTH{"Length"};
const std::string SerializeNames::Keys::ARROW_TYPE_HEAD{"ArrowTypeHead"};
const std::string SerializeNames::Keys::ARROW_TYPE_TAIL{"ArrowTypeTail"};
const std::string SerializeNames::Keys::ARROW_SHAPE{"ArrowShape"};
const std::string SerializeNames::Keys::RADIUS{"Radius"};
const std::string SerializeNames::Keys::BACKGROUND_COLOR{"BackgroundColor"};
const std::string SerializeNames::Keys::BORDER_COLOR{"BorderColor"};
const std::string SerializeNames::Keys::BORDER_SIZE{"BorderSize"};
const std::string SerializeNames::Keys::DEFORMATION{"Deformation"};
const std::string SerializeNames::Keys::DEFORMATION_STRENGTH{"DeformationStrength"};
const std::string SerializeNames::Keys::DIRECTION{"Direction"};
const std::string SerializeNames::Keys::FONT{"Font"};
const std::string SerializeNames::Keys::FONT_EFFECTS{"FontEffects"};
const std::string SerializeNames::Keys::FONT_SIZE{"FontSize"};
const std::string SerializeNames::Keys::OUTLINE_DASH_PATTERN{"OutlineDashPattern"};
const std::string SerializeNames::Keys::OUTLINE_SIZE{"OutlineSize"};
const std::string SerializeNames::Keys::OUTLINE_STYLE{"OutlineStyle"};
const std::string SerializeNames::Keys::TEXT{"Text"};
const std::string SerializeNames::Keys::TEXT_ALIGNMENT{"TextAlignment"};
const std::string SerializeNames::Keys::TEXT_COLOR{"TextColor"};
const std::string SerializeNames::Keys::BORDER_OPACITY{"BorderOpacity"};
const std::string SerializeNames::Keys::BACKGROUND_OPACITY{"BackgroundOpacity"};
const std::string SerializeNames::Keys::ADJUST_SIZE_BY_TEXT{"AdjustSizeByText"};
const std::string SerializeNames::Keys::OPACITY{"Opacity"};
const std::string SerializeNames::Keys::ROUNDING_RADIUS{"RoundingRadius"};
const std::string SerializeNames::Keys::ROUNDING_ENABLED{"RoundingEnabled"};
const std::string SerializeNames::Keys::SHADOW{"Shadow"};
const std::string SerializeNames::Keys::SHADOW_COLOR{"ShadowColor"};
const std::string SerializeNames::Keys::SHADOW_INTENSITY{"ShadowIntensity"};
const std::string SerializeNames::Keys::SHADOW_OFFSET_X{"ShadowOffsetX"};
const std::string SerializeNames::Keys::SHADOW_OFFSET_Y{"ShadowOffsetY"};
const std::string SerializeNames::Keys::SMOOTH{"Smooth"};
const std::string SerializeNames::Keys::MORPH{"Morph"};
const std::string SerializeNames::Keys::ADAPT{"Adapt"};
const std::string SerializeNames::Keys::IN_USE{"InUse"};
const std::string SerializeNames::Keys::LASSO_IS_MINUS{"LassoIsMinus"};
const std::string SerializeNames::Keys::ACTIVE_LASSO{"ActiveLasso"};
const std::string SerializeNames::Keys::ACTIVE_POINT{"ActivePoint"};
const std::string SerializeNames::Keys::POINTS{"Points"};
const std::string SerializeNames::Keys::LASSO_ITEMS{"LassoItems"};
const std::string SerializeNames::Keys::IS_BUTTON{"IsButton"};
const std::string SerializeNames::Keys::ITEMS{"Items"};
const std::string SerializeNames::Keys::ITEM{"Item"};
const std::string SerializeNames::Keys::BORDER_SHAPE{"BorderShape"};
const std::string SerializeNames::Keys::WIDTH_EXTRA{"WidthExtra"};
const std::string SerializeNames::Keys::CELLS{"Cells"};
const std::string SerializeNames::Keys::CELL_WIDTH{"CellWidth"};
const std::string SerializeNames::Keys::COLS{"Cols"};
const std::string SerializeNames::Keys::ROWS{"Rows"};
const std::string SerializeNames::Keys::COLLAGE_SHAPE{"CollageShape"};
const std::string SerializeNames::Keys::IMAGE_CENTER_POINT{"ImageCenterPoint"};
const std::string SerializeNames::Keys::IMAGE_INDEX{"ImageIndex"};
const std::string SerializeNames::Keys::IMAGE_SCALE{"ImageScale"};
const std::string SerializeNames::Keys::POINT_X{"x"};
const std::string SerializeNames::Keys::POINT_Y{"y"};

// 6. The tables.

// The statistics value tables, then the rules that copy them. Every table is
// a fixed list of rows inserted in order; a repeated key keeps its first row.
const std::map<std::string, std::string> LineStyleValues = {
    {"0", IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_SOLID},
    {"1", IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASH},
    {"2", IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DOT},
    {"3", IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASHDOT},
    {"4", IStatisticsEventHandler::VAL_SHAPE_LINE_STYLE_DASHDOTDOT},
};
const std::map<std::string, std::string> InvertedFlagValues = {
    {IStatisticsEventHandler::VAL_YES, IStatisticsEventHandler::VAL_NO},
    {IStatisticsEventHandler::VAL_NO, IStatisticsEventHandler::VAL_YES},
};
const std::map<std::string, std::string> PainterToolNamesForSelections = {
    {SettingsPainterSelBrush::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH},
    {SettingsPainterSelEraser::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_ERASER},
    {SettingsPainterSelLasso::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_LASSO},
    {SettingsPainterSelPolygon::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_POLIGONAL_LASSO},
    {SettingsPainterSelWand::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_MAGIC_WAND},
    {SettingsPainterClone::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_STAMP},
};
const std::map<std::string, StatisticKeyRename> ShapePropertyStatistics = {
    {SerializeNames::Keys::COLOR, {{}, IStatisticsEventHandler::KEY_SHAPE_COLOR_CHANGE}},
    {SerializeNames::Keys::OUTLINE_COLOR, {{}, IStatisticsEventHandler::KEY_SHAPE_OUTLINE_COLOR_CHANGE}},
    {SerializeNames::Keys::LENGTH, {{}, IStatisticsEventHandler::KEY_SHAPE_LENGTH_CHANGE}},
    {SerializeNames::Keys::OUTLINE_THICKNESS, {{}, IStatisticsEventHandler::KEY_SHAPE_OUTLINE_WIDTH_CHANGE}},
    {SerializeNames::Keys::THICKNESS, {{}, IStatisticsEventHandler::KEY_SHAPE_WIDTH_CHANGE}},
    {SerializeNames::Keys::STYLE, {LineStyleValues, IStatisticsEventHandler::KEY_SHAPE_LINE_STYLE}},
    {SerializeNames::Keys::VISIBLE, {InvertedFlagValues, IStatisticsEventHandler::KEY_SHAPE_DELETED}},
};
const std::vector<const std::string*> ShapeLocationKeys = {
    &SerializeNames::Keys::POSITION_X,
    &SerializeNames::Keys::POSITION_Y,
    &SerializeNames::Keys::ROTATION_ANGLE,
    &SerializeNames::Keys::POSITION_DEFAULT,
};
const std::vector<const std::string*> ShapeResizeKeys = {&SerializeNames::Keys::WIDTH, &SerializeNames::Keys::HEIGHT};
const std::map<std::string, std::string> ResizeUnitStatisticValues = {
    {"0", IStatisticsEventHandler::VAL_RESIZE_UNITS_PIXELS}, {"1", IStatisticsEventHandler::VAL_RESIZE_UNITS_PERCENTS},
    {"2", IStatisticsEventHandler::VAL_RESIZE_UNITS_CM},     {"3", IStatisticsEventHandler::VAL_RESIZE_UNITS_INCHES},
    {"4", IStatisticsEventHandler::VAL_RESIZE_UNITS_MM},     {"5", IStatisticsEventHandler::VAL_RESIZE_UNITS_POINTS},
};
const std::map<std::string, StatisticKeyRename> TextShapeStatisticParams = {
    {SerializeNames::Keys::COLOR, {{}, IStatisticsEventHandler::KEY_SHAPE_COLOR_CHANGE}},
    {SerializeNames::Keys::OUTLINE_COLOR, {{}, IStatisticsEventHandler::KEY_SHAPE_OUTLINE_COLOR_CHANGE}},
    {SerializeNames::Keys::FONT_SIZE, {{}, IStatisticsEventHandler::KEY_SHAPE_TEXT_SIZE_CHANGE}},
    {SerializeNames::Keys::FONT, {{}, IStatisticsEventHandler::KEY_SHAPE_TEXT_FONT}},
    {SerializeNames::Keys::FONT_EFFECTS, {{}, IStatisticsEventHandler::KEY_SHAPE_TEXT_FONT_STYLE}},
    {SerializeNames::Keys::TEXT_ALIGNMENT, {{}, IStatisticsEventHandler::KEY_SHAPE_TEXT_ALIGNMENT_CHANGE}},
    {SerializeNames::Keys::OUTLINE_SIZE, {{}, IStatisticsEventHandler::KEY_SHAPE_OUTLINE_WIDTH_CHANGE}},
    {SerializeNames::Keys::BORDER_SIZE, {{}, IStatisticsEventHandler::KEY_SHAPE_TEXT_BORDER_SIZE_CHANGE}},
    {SerializeNames::Keys::VISIBLE, {InvertedFlagValues, IStatisticsEventHandler::KEY_SHAPE_DELETED}},
};
const std::map<std::string, std::string> PainterToolNamesForEffectsPackages = {
    {SettingsPainterOneInputEffectBrush::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH},
    {SettingsPainterOneInputEffectEraser::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_ERASER},
    {SettingsPainterOneInputEffectLasso::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_LASSO},
    {SettingsPainterOneInputEffectPolygon::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_POLIGONAL_LASSO},
    {SettingsPainterOneInputEffectRectangle::CLASS_ID, IStatisticsEventHandler::VAL_SELECTON_TOOL_TYPE_FRAME},
    {SettingsPainterOneInputEffectWand::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_MAGIC_WAND},
};
const std::map<std::string, std::string> PainterToolNamesForRetouch = {
    {SettingsPainterEffectBrush::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH},
    {SettingsPainterEffectBlenderWithBrush::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH},
    {SettingsPainterEffectBlenderWithErase::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_ERASER},
    {SettingsPainterEdgeRemove::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_BRUSH},
    {SettingsPainterFace::CLASS_ID, IStatisticsEventHandler::VAL_TOOL_NAME_AUTO},
};
const std::vector<std::string> StatisticExcludedEvents = {
    Proc::SettingsEffectRemoveBackground::CLASS_ID + IStatisticsEventHandler::SUFFIX_APPLIED,
    IStatisticsEventHandler::NAME_EFFECT_CLICK + IStatisticsEventHandler::SUFFIX_APPLIED,
};
const std::vector<std::string> StatisticIgnoredKeys = {IEffectSettings::IMPL_NAME, IEffectSettings::HELPER_SETTINGS};
const std::vector<std::string> StatisticUntrackedPaintTools = {SettingsPainterEffectsPackageOneInput::CLASS_ID};
const std::vector<std::string> StatisticSilentAppliedEvents = {IStatisticsEventHandler::NAME_BACKGROUND_RM
                                                               + IStatisticsEventHandler::SUFFIX_APPLIED};

namespace {

/// A rule that only translates the values of one key.
StatisticRule ValueRule(const std::string& key, const std::map<std::string, std::string>& values)
{
    return StatisticRule({}, {{key, {values, std::string()}}}, std::string(), [](StatisticRule::Parameters&) {});
}

/// A shape event's rule: the shape's renames after its prepare step.
StatisticRule ShapeRule(std::vector<std::string> droppedKeys, const std::map<std::string, StatisticKeyRename>& renames,
                        StatisticRule::Prepare prepare)
{
    return StatisticRule(std::move(droppedKeys), renames, std::string(), std::move(prepare));
}

} // namespace

const std::map<std::string, StatisticRule> StatisticRules = [] {
    using Statistics = IStatisticsEventHandler;
    // The stand-in framework names the aspect tags of a codec description
    // TAG_PIXEL_ASPECT_X and _Y; they are the resize's stored aspect keys.
    const std::vector<std::string> resizerDropped = {
        Conf::IPreset::KEY_TYPE_ID,
        Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_X,
        Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_Y,
        ResizeSettings::FRAME_SIZE_MODE,
        ResizeSettings::METHOD,
        ResizeSettings::MODE,
        ResizeSettings::SCALE_FACTOR,
    };
    const std::vector<std::pair<std::string, StatisticRule>> rows = {
        {Statistics::NAME_RESIZE, ValueRule(Statistics::KEY_RESIZE_UNITS, ResizeUnitStatisticValues)},
        {Proc::SettingsResizer::CLASS_ID,
         StatisticRule(resizerDropped, {{ResizeSettings::UOM, {ResizeUnitStatisticValues, std::string()}}},
                       std::string(), [](StatisticRule::Parameters&) {})},
        {Statistics::NAME_SELECTION_TOOL_SELECTED,
         ValueRule(Statistics::KEY_TOOL_NAME, PainterToolNamesForEffectsPackages)},
        {Statistics::NAME_OBJECT_RM_TOOL_APPLIED, ValueRule(Statistics::KEY_TOOL_NAME, PainterToolNamesForSelections)},
        {Statistics::NAME_RETOUCH_TOOL_SELECTED, ValueRule(Statistics::KEY_TOOL_NAME, PainterToolNamesForRetouch)},
        {Statistics::NAME_SHAPE_ARROW, ShapeRule({}, ShapePropertyStatistics, &PrepareArrowStatistics)},
        {Statistics::NAME_SHAPE_BALLOON, ShapeRule({}, ShapePropertyStatistics, &PrepareBalloonStatistics)},
        {Statistics::NAME_SHAPE_LINE, ShapeRule({}, ShapePropertyStatistics, &PrepareArrowStatistics)},
        {Statistics::NAME_SHAPE_FRAME, ShapeRule({}, ShapePropertyStatistics, &PrepareFrameStatistics)},
        {Statistics::NAME_SHAPE_HIGHLIGHTER,
         ShapeRule({SerializeNames::Keys::OUTLINE_COLOR}, ShapePropertyStatistics, &PrepareFrameStatistics)},
        {Statistics::NAME_SHAPE_TEXT, ShapeRule({}, TextShapeStatisticParams, &PrepareTextStatistics)},
        {Statistics::NAME_SHAPE_BORDER, ShapeRule({}, {}, &PrepareBorderStatistics)},
        {Statistics::NAME_SHAPE_COLLAGE, StatisticRule()},
        {Proc::SettingsEffectDeepAligner::CLASS_ID, StatisticRule()},
    };
    return std::map<std::string, StatisticRule>(rows.begin(), rows.end());
}();

// The shape registry: a kind's type, the class id it is stored under, its
// creator. The order is that of the clipboard's groups of pasted shapes.
const std::vector<ShapeInfoBase::CreatorItem> ShapeInfoBase::s_creatorItems = {
    {ShapeType::Arrow, "ArrowInfo", &ArrowInfo::Create},
    {ShapeType::Balloon, "BalloonInfo", &BalloonInfo::Create},
    {ShapeType::Border, "BorderInfo", &BorderInfo::Create},
    {ShapeType::Collage, "CollageInfo", &CollageInfo::Create},
    {ShapeType::Ellipse, "EllipseInfo", &EllipseInfo::Create},
    {ShapeType::Foreground, "ForegroundInfo", &ForegroundInfo::Create},
    {ShapeType::Group, "GroupInfo", &GroupInfo::Create},
    {ShapeType::Lasso, "LassoInfo", &LassoInfo::Create},
    {ShapeType::Line, "LineInfo", &LineInfo::Create},
    {ShapeType::Marker, "MarkerInfo", &MarkerInfo::Create},
    {ShapeType::Pixmap, "PixmapInfo", &PixmapInfo::Create},
    {ShapeType::Rectangle, "RectangleInfo", &RectangleInfo::Create},
    {ShapeType::ShapedArrow, "ShapedArrow", &ShapedArrowInfo::Create},
    {ShapeType::Text, "TextInfo", &TextInfo::Create},
    {ShapeType::TranscalableImage, "TranscalableImageInfo", &TranscalableImageInfo::Create},
};

namespace {

// The painter-settings classes by class id, each with its CreateBase, in a
// fixed order; a repeated id keeps its first row. The family's base and its
// intermediate bases are never made by class id.
const PainterSettingsRegistry s_painterSettingsRegistry = [] {
    const std::vector<PainterSettingsRegistry::value_type> rows = {
        {SettingsPainterSelBrush::CLASS_ID, &SettingsPainterSelBrush::CreateBase},
        {SettingsPainterSelEraser::CLASS_ID, &SettingsPainterSelEraser::CreateBase},
        {SettingsPainterSelLasso::CLASS_ID, &SettingsPainterSelLasso::CreateBase},
        {SettingsPainterSelPolygon::CLASS_ID, &SettingsPainterSelPolygon::CreateBase},
        {SettingsPainterSelWand::CLASS_ID, &SettingsPainterSelWand::CreateBase},
        {SettingsPainterClone::CLASS_ID, &SettingsPainterClone::CreateBase},
        {SettingsPainterEffectBrush::CLASS_ID, &SettingsPainterEffectBrush::CreateBase},
        {SettingsPainterEffectsPackageOneInput::CLASS_ID, &SettingsPainterEffectsPackageOneInput::CreateBase},
        {SettingsPainterEffectsPackageTwoInput::CLASS_ID, &SettingsPainterEffectsPackageTwoInput::CreateBase},
        {SettingsPainterEffectsPackageBlendSource::CLASS_ID, &SettingsPainterEffectsPackageBlendSource::CreateBase},
        {SettingsPainterSelBrushForegroundRemoveBackground::CLASS_ID,
         &SettingsPainterSelBrushForegroundRemoveBackground::CreateBase},
        {SettingsPainterSelBrushBackgroundRemoveBackground::CLASS_ID,
         &SettingsPainterSelBrushBackgroundRemoveBackground::CreateBase},
        {SettingsPainterSelBrushRefineRemoveBackground::CLASS_ID,
         &SettingsPainterSelBrushRefineRemoveBackground::CreateBase},
        {SettingsPainterSelEraserRemoveBackground::CLASS_ID, &SettingsPainterSelEraserRemoveBackground::CreateBase},
        {SettingsPainterOneInputEffectBrush::CLASS_ID, &SettingsPainterOneInputEffectBrush::CreateBase},
        {SettingsPainterOneInputEffectEraser::CLASS_ID, &SettingsPainterOneInputEffectEraser::CreateBase},
        {SettingsPainterOneInputEffectLasso::CLASS_ID, &SettingsPainterOneInputEffectLasso::CreateBase},
        {SettingsPainterOneInputEffectPolygon::CLASS_ID, &SettingsPainterOneInputEffectPolygon::CreateBase},
        {SettingsPainterOneInputEffectRectangle::CLASS_ID, &SettingsPainterOneInputEffectRectangle::CreateBase},
        {SettingsPainterOneInputEffectStub::CLASS_ID, &SettingsPainterOneInputEffectStub::CreateBase},
        {SettingsPainterOneInputEffectWand::CLASS_ID, &SettingsPainterOneInputEffectWand::CreateBase},
        {SettingsPainterEffectBlenderWithBrush::CLASS_ID, &SettingsPainterEffectBlenderWithBrush::CreateBase},
        {SettingsPainterEffectBlenderWithErase::CLASS_ID, &SettingsPainterEffectBlenderWithErase::CreateBase},
        {SettingsPainterEdgeRemove::CLASS_ID, &SettingsPainterEdgeRemove::CreateBase},
        {SettingsPainterColorBrush::CLASS_ID, &SettingsPainterColorBrush::CreateBase},
        {SettingsPainterFace::CLASS_ID, &SettingsPainterFace::CreateBase},
        {SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID,
         &SettingsPainterSelSmoothRemoveBackgroundSelect::CreateBase},
        {SettingsPainterSelSmoothRemoveBackgroundErase::CLASS_ID,
         &SettingsPainterSelSmoothRemoveBackgroundErase::CreateBase},
        {SettingsPainterSelPolygonRemoveBackgroundSelect::CLASS_ID,
         &SettingsPainterSelPolygonRemoveBackgroundSelect::CreateBase},
        {SettingsPainterSelPolygonRemoveBackgroundErase::CLASS_ID,
         &SettingsPainterSelPolygonRemoveBackgroundErase::CreateBase},
        {SettingsPainterSelPointSelection::CLASS_ID, &SettingsPainterSelPointSelection::CreateBase},
    };
    return PainterSettingsRegistry(rows.begin(), rows.end());
}();

// Inserted in this order; the map orders them by index.
const std::map<unsigned char, Proc::Color> s_brushPalette = [] {
    std::map<unsigned char, Proc::Color> palette;
    palette.emplace(IPhotoCoreBrush::INDEX_SELECT_FOUND, Proc::Color(255, 255, 0, 0));
    palette.emplace(IPhotoCoreBrush::INDEX_SELECT_FOREGROUND, Proc::Color(18, 255, 46, 90));
    palette.emplace(IPhotoCoreBrush::INDEX_SELECT_BACKGROUND, Proc::Color(255, 0, 0, 90));
    palette.emplace(IPhotoCoreBrush::INDEX_SELECT_REFINE_EDGE, Proc::Color(0, 159, 255, 90));
    palette.emplace(IPhotoCoreBrush::INDEX_TRANSPARENT, Proc::Color::Transparent());
    palette.emplace(IPhotoCoreBrush::INDEX_TEST, Proc::Color::Black(0));
    return palette;
}();

// The effect-settings classes by class id, each with its CreateBase, in the
// order of the system's list of effects; a repeated id keeps its first row.
// Blend, guided filter and matting are made from parameters only and have no
// row.
const EffectSettingsRegistry s_effectSettingsRegistry = [] {
    const std::vector<EffectSettingsRegistry::value_type> rows = {
        {Proc::SettingsEffectAcid::CLASS_ID, &AcidSettings::CreateBase},
        {Proc::SettingsEffectAlphaExtractor::CLASS_ID, &AlphaExtractorSettings::CreateBase},
        {Proc::SettingsEffectAutoEnhance::CLASS_ID, &AutoEnhanceSettings::CreateBase},
        {Proc::SettingsEffectAutoGlareRemove::CLASS_ID, &AutoGlareRemoveSettings::CreateBase},
        {Proc::SettingsEffectBalanceLuma::CLASS_ID, &BalanceLumaSettings::CreateBase},
        {Proc::SettingsEffectBiColorToning::CLASS_ID, &BiColorToningSettings::CreateBase},
        {Proc::SettingsEffectBlackWhite::CLASS_ID, &BlackWhiteSettings::CreateBase},
        {Proc::SettingsEffectBlurAdaptive::CLASS_ID, &BlurAdaptiveSettings::CreateBase},
        {Proc::SettingsEffectBlurBokeh::CLASS_ID, &BlurBokehSettings::CreateBase},
        {Proc::SettingsEffectBlurMotion::CLASS_ID, &BlurMotionSettings::CreateBase},
        {Proc::SettingsEffectBlurRadial::CLASS_ID, &BlurRadialSettings::CreateBase},
        {Proc::SettingsEffectBlur::CLASS_ID, &BlurSettings::CreateBase},
        {Proc::SettingsEffectCharcoal::CLASS_ID, &CharcoalSettings::CreateBase},
        {Proc::SettingsEffectColorBalanceAuto::CLASS_ID, &ColorBalanceAutoSettings::CreateBase},
        {Proc::SettingsEffectColorBalance::CLASS_ID, &ColorBalanceSettings::CreateBase},
        {Proc::SettingsEffectColorChannelMixer::CLASS_ID, &ColorChannelMixerSettings::CreateBase},
        {Proc::SettingsEffectColorFilter::CLASS_ID, &ColorFilterSettings::CreateBase},
        {Proc::SettingsEffectColorMixBurn::CLASS_ID, &ColorMixBurnSettings::CreateBase},
        {Proc::SettingsEffectColorReduce::CLASS_ID, &ColorReduceSettings::CreateBase},
        {Proc::SettingsEffectColoredGlass::CLASS_ID, &ColoredGlassSettings::CreateBase},
        {Proc::SettingsColorspaceConverter::CLASS_ID, &ColorspaceConverterSettings::CreateBase},
        {Proc::SettingsEffectCrop::CLASS_ID, &CropSettings::CreateBase},
        {Proc::SettingsEffectDeepAdjuster::CLASS_ID, &DeepAdjusterSettings::CreateBase},
        {Proc::SettingsEffectDeepAligner::CLASS_ID, &DeepAlignerSettings::CreateBase},
        {Proc::SettingsEffectDeepAutoRetoucher::CLASS_ID, &DeepAutoRetoucherSettings::CreateBase},
        {Proc::SettingsEffectDeepColorizer::CLASS_ID, &DeepColorizerSettings::CreateBase},
        {Proc::SettingsEffectDeepDenoiser::CLASS_ID, &DeepDenoiserSettings::CreateBase},
        {Proc::SettingsEffectDeepEnhancer::CLASS_ID, &DeepEnhancerSettings::CreateBase},
        {Proc::SettingsEffectDeepImageEnhancer::CLASS_ID, &DeepImageEnhancerSettings::CreateBase},
        {Proc::SettingsEffectDeepLumaUpscaler::CLASS_ID, &DeepLumaUpscalerSettings::CreateBase},
        {Proc::SettingsEffectDeepRestorerEx::CLASS_ID, &DeepRestorerExSettings::CreateBase},
        {Proc::SettingsEffectDeepRestorer::CLASS_ID, &DeepRestorerSettings::CreateBase},
        {Proc::SettingsEffectDeepSuperResolutor::CLASS_ID, &DeepSuperResolutorSettings::CreateBase},
        {Proc::SettingsEffectDenoiseChromaLuma::CLASS_ID, &DenoiseChromaLumaSettings::CreateBase},
        {Proc::SettingsEffectDenoiseDCT::CLASS_ID, &DenoiseDCTSettings::CreateBase},
        {Proc::SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID, &DenoiseOvercompleteWaveletSettings::CreateBase},
        {Proc::SettingsEffectDetailsEnhanceEx::CLASS_ID, &DetailsEnhanceExSettings::CreateBase},
        {Proc::SettingsEffectDetailsEnhance::CLASS_ID, &DetailsEnhanceSettings::CreateBase},
        {Proc::SettingsEffectDirectionalAreaDeformation::CLASS_ID, &DirectionalAreaDeformationSettings::CreateBase},
        {Proc::SettingsEffectDreamscope::CLASS_ID, &DreamscopeSettings::CreateBase},
        {Proc::SettingsEffectEdgeDetect::CLASS_ID, &EdgeDetectSettings::CreateBase},
        {SettingsEffectMaskBlender::CLASS_ID, &EffectsPackageWithBrushSettings::CreateBase},
        {Proc::SettingsEffectEmboss::CLASS_ID, &EmbossSettings::CreateBase},
        {Proc::SettingsEffectEyeExtending::CLASS_ID, &EyeExtendingSettings::CreateBase},
        {Proc::SettingsEffectFaceDetection::CLASS_ID, &FaceDetectionSettings::CreateBase},
        {SettingsEffectFacePackage::CLASS_ID, &FacePackageSettings::CreateBase},
        {Proc::SettingsEffectFaceThinning::CLASS_ID, &FaceThinningSettings::CreateBase},
        {Proc::SettingsEffectFishEye::CLASS_ID, &FishEyeSettings::CreateBase},
        {Proc::SettingsEffectGradientPosterize::CLASS_ID, &GradientPosterizeSettings::CreateBase},
        {Proc::SettingsEffectGradient::CLASS_ID, &GradientSettings::CreateBase},
        {Proc::SettingsEffectGrayscale::CLASS_ID, &GrayscaleSettings::CreateBase},
        {Proc::SettingsEffectSegmentation::CLASS_ID, &SegmentationSettings::CreateBase},
        {Proc::SettingsEffectSepia::CLASS_ID, &SepiaSettings::CreateBase},
        {Proc::SettingsEffectSharpen::CLASS_ID, &SharpenSettings::CreateBase},
        {Proc::SettingsEffectEmpty::CLASS_ID, &EmptySettings::CreateBase},
        {Proc::SettingsEffectFlip::CLASS_ID, &FlipSettings::CreateBase},
        {Proc::SettingsEffectHalfTone::CLASS_ID, &HalfToneSettings::CreateBase},
        {Proc::SettingsEffectHistogram::CLASS_ID, &HistogramSettings::CreateBase},
        {Proc::SettingsEffectImplode::CLASS_ID, &ImplodeSettings::CreateBase},
        {Proc::SettingsEffectInpaint::CLASS_ID, &InpaintSettings::CreateBase},
        {Proc::SettingsEffectInverseDiffusion::CLASS_ID, &InverseDiffusionSettings::CreateBase},
        {Proc::SettingsEffectLightLeaks::CLASS_ID, &LightLeaksSettings::CreateBase},
        {Proc::SettingsEffectNegateVideo::CLASS_ID, &NegateVideoSettings::CreateBase},
        {Proc::SettingsEffectNoiseVideo::CLASS_ID, &NoiseVideoSettings::CreateBase},
        {Proc::SettingsEffectOilPaint::CLASS_ID, &OilPaintSettings::CreateBase},
        {Proc::SettingsEffectPixelate::CLASS_ID, &PixelateSettings::CreateBase},
        {Proc::SettingsEffectPopArt::CLASS_ID, &PopArtSettings::CreateBase},
        {Proc::SettingsEffectPosterize::CLASS_ID, &PosterizeSettings::CreateBase},
        {Proc::SettingsEffectReduceLocalLuma::CLASS_ID, &ReduceLocalLumaSettings::CreateBase},
        {Proc::SettingsEffectRemoveBackground::CLASS_ID, &RemoveBackgroundSettings::CreateBase},
        {Proc::SettingsEffectReplaceChroma::CLASS_ID, &ReplaceChromaSettings::CreateBase},
        {Proc::SettingsResizer::CLASS_ID, &ResizeSettings::CreateBase},
        {Proc::SettingsEffectRetroArtefacts::CLASS_ID, &RetroArtefactsSettings::CreateBase},
        {Proc::SettingsEffectRetroColors::CLASS_ID, &RetroColorsSettings::CreateBase},
        {Proc::SettingsEffectRotate::CLASS_ID, &RotateSettings::CreateBase},
        {Proc::SettingsEffectShapeMask::CLASS_ID, &ShapeMaskSettings::CreateBase},
        {Proc::SettingsEffectSketch::CLASS_ID, &SketchSettings::CreateBase},
        {Proc::SettingsEffectSmartBlur::CLASS_ID, &SmartBlurSettings::CreateBase},
        {Proc::SettingsEffectSplitToning::CLASS_ID, &SplitToningSettings::CreateBase},
        {Proc::SettingsEffectTexture::CLASS_ID, &TextureSettings::CreateBase},
        {Proc::SettingsEffectTintTemperature::CLASS_ID, &TintTemperatureSettings::CreateBase},
        {Proc::SettingsEffectTiltShift::CLASS_ID, &TiltShiftSettings::CreateBase},
        {Proc::SettingsEffectTranspose::CLASS_ID, &TransposeSettings::CreateBase},
        {Proc::SettingsEffectVibrance::CLASS_ID, &VibranceSettings::CreateBase},
        {Proc::SettingsEffectVignetteFilter::CLASS_ID, &VignetteFilterSettings::CreateBase},
        {Proc::SettingsEffectVignette::CLASS_ID, &VignetteSettings::CreateBase},
        {Proc::SettingsEffectWhiteBalance::CLASS_ID, &WhiteBalanceSettings::CreateBase},
        {CutSettingsStub::CLASS_ID, &CutSettings::CreateBase},
        {TileSettingsStub::CLASS_ID, &TileSettings::CreateBase},
        {EffectSettingsSimple::CLASS_ID, &EffectSettingsSimple::CreateBase},
    };
    return EffectSettingsRegistry(rows.begin(), rows.end());
}();

// The effects applied by a handler of their own, scanned in this order.
const SpecialApplyHandlers::Rows s_specialApplyHandlers = {
    {TileSettingsStub::CLASS_ID, SpecialApplyHandlers::TILE},
    {Proc::SettingsEffectRemoveBackground::CLASS_ID, SpecialApplyHandlers::REMOVE_BACKGROUND},
};

} // namespace

const SpecialApplyHandlers::Rows& SpecialApplyHandlers::GetRows()
{
    return s_specialApplyHandlers;
}

const EffectSettingsRegistry& GetEffectSettingsRegistry()
{
    return s_effectSettingsRegistry;
}

const PainterSettingsRegistry& GetPainterSettingsRegistry()
{
    return s_painterSettingsRegistry;
}

const std::map<unsigned char, Proc::Color>& IPhotoCoreBrush::GetPalette()
{
    return s_brushPalette;
}

// 7. The application settings and session names; the keys of the undo engine
// and its storages.
const std::string Settings::FILE{"File"};
const std::string Settings::FILES{"Files"};
const std::string Settings::FULLSCREEN{"Fullscreen"};
const std::string Settings::GEOMETRY{"Geometry"};
const std::string Settings::HEIGHT{"Height"};
const std::string Settings::ID{"ID"};
const std::string Settings::ID_LIST{"IdList"};
const std::string Settings::MAXIMIZED{"Maximized"};
const std::string Settings::OFFSET_X{"OffsetX"};
const std::string Settings::OFFSET_Y{"OffsetY"};
const std::string Settings::OPEN{"Open"};
const std::string Settings::OPEN_BACKGROUND{"OpenBackground"};
const std::string Settings::OPEN_COLLAGE{"OpenCollage"};
const std::string Settings::OPEN_COPYPASTE{"OpenCopyPaste"};
const std::string Settings::OPEN_DIR{"OpenDirectory"};
const std::string Settings::OPEN_FILES{"OpenFiles"};
const std::string Settings::OPEN_MASK{"OpenMask"};
const std::string Settings::PATH{"Path"};
const std::string Settings::PRODUCT_ID{"ProductID"};
const std::string Settings::SAVE_MASK{"SaveMask"};
const std::string Settings::SESSION{"Session"};
const std::string Settings::STATE{"State"};
const std::string Settings::UNDO{"Undo"};
const std::string Settings::VALUE{"Value"};
const std::string Settings::VERSION_NUMBER{"VersionNumber"};
const std::string Settings::WIDTH{"Width"};
const std::string Settings::SAVE_PROPERTY_EXTENTION{".json"};
const std::string StorageKeys::BackgroundStorage::ITEMS{"Items"};
const std::string StorageKeys::BackgroundStorage::PATH{"Path"};
const std::string StorageKeys::BackgroundStorage::INDEX{"Index"};
const std::string StorageKeys::FrameStorage::STORAGE_ITEMS{"StorageItems"};
const std::string StorageKeys::FrameStorage::STORAGE_ITEM{"StorageItem"};
const std::string StorageKeys::PixelCount::PIXEL_COUNT{"PixelCount"};
const std::string StorageKeys::PixelCount::PIXEL_COUNT_DETAIL{"PixelCountDetail"};
const std::string StorageKeys::PixelCount::PIXEL_COUNT_DETAIL_ID{"PixelCountDetailId"};
const std::string StorageKeys::PixelCount::PIXEL_COUNT_DETAIL_VAL{"PixelCountDetailVal"};
const std::string StorageKeys::MaskUndo::IS_SAVED{"IsSaved"};
const std::string StorageKeys::MaskUndo::MASK_COUNTER{"MaskCounter"};
const std::string StorageKeys::MaskUndo::MASK_INFO{"MaskInfo"};
const std::string StorageKeys::UndoEngine::FRAMES{"Frames"};
const std::string StorageKeys::UndoEngine::BACKGROUND{"Background"};
const std::string StorageKeys::UndoEngine::SHAPE{"Shape"};
const std::string StorageKeys::UndoEngine::UNDO_MANAGER{"UndoManager"};
const std::string StorageKeys::UndoEngine::MASK{"Mask"};
const std::string StorageKeys::UndoEngine::CLASS_ID{"PhotoCoreUndo"};
const std::string StorageKeys::ShapeUndo::ITEMS{"Items"};
const std::string StorageKeys::ShapeUndo::NAME{"Name"};
const std::string StorageKeys::ShapeUndo::DATA{"Data"};
const std::string StorageKeys::UndoStack::INFO{SerializeNames::Common::INFO};
const std::string StorageKeys::UndoStack::FRAME_INDEX{"FrameIndex"};
const std::string StorageKeys::UndoStack::INDEX{"Index"};
const std::string StorageKeys::UndoStack::ITEMS{"Items"};
const std::string StorageKeys::UndoManager::STORAGE{"Storage"};
const std::string StorageKeys::UndoManager::ITEM_LIST{"ItemList"};
const std::string StorageKeys::UndoManager::ITEM{"Item"};
const std::string StorageKeys::UndoManager::INDEX{"Index"};

} // namespace Orvane::PhotoCore
