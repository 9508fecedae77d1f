// The members of the wrapper family, one table row each: class id, wrapper,
// input type, reflected properties with their type codes, additivity, default
// emptiness, then a round trip through the stored form into an object made by
// class id. Members with forms or rules of their own have tests below.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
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
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientPosterizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GrayscaleSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GuidedFilterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SegmentationSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SepiaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SharpenSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmptySettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using PhotoCore::Testing::ChildNames;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;

namespace {

/// The properties of a meta class in name order, each with its type code.
typedef std::vector<std::pair<std::string, int>> Properties;

struct MemberRow
{
    const char* name;
    const std::string* classId;
    std::type_index wrapper;
    std::function<EffectPtr()> createBase;
    IEffectSettings::InputType inputType;
    /// Null: the member registers no meta class.
    std::optional<Properties> properties;
    bool additive;
    bool emptyByDefault;
    /// Whether the class-id registry creates the member.
    bool registered;
    /// Gives the parameters other values than the defaults; none for a class
    /// whose objects all compare equal.
    std::function<void(Proc::Settings&)> change;
};

template <class X, class P>
MemberRow Row(const char* name, IEffectSettings::InputType inputType, std::optional<Properties> properties,
              bool emptyByDefault, std::function<void(P&)> change, bool registered = true, bool additive = false)
{
    return MemberRow{name,
                     &P::CLASS_ID,
                     typeid(X),
                     &X::CreateBase,
                     inputType,
                     std::move(properties),
                     additive,
                     emptyByDefault,
                     registered,
                     change ? std::function<void(Proc::Settings&)>(
                         [change](Proc::Settings& settings) { change(dynamic_cast<P&>(settings)); })
                            : nullptr};
}

class EffectSettingsMembers : public testing::TestWithParam<MemberRow>
{
};

TEST_P(EffectSettingsMembers, IsWhatItsRowSays)
{
    const MemberRow& row = GetParam();
    const EffectPtr effect = row.createBase();
    EXPECT_EQ(std::type_index(typeid(*effect)), row.wrapper);
    EXPECT_EQ(effect->GetClassId(), *row.classId);
    EXPECT_EQ(effect->GetEffectSettings().GetClassId(), *row.classId);
    EXPECT_EQ(effect->GetInputType(), row.inputType);
    EXPECT_EQ(effect->IsAdditive(), row.additive);
    EXPECT_EQ(effect->IsEmpty(), row.emptyByDefault);
    EXPECT_EQ(effect->GetImplName(), "DEFAULT");

    const std::shared_ptr<Reflection::IMetaClass> meta =
        PhotoCore::GetReflectionContainer()->FindMetaClass(*row.classId);
    ASSERT_EQ(meta != nullptr, row.properties.has_value());
    if (meta) {
        Properties properties;
        for (const std::string& property : meta->GetPropertyNames())
            properties.emplace_back(property, meta->GetPropertyType(property));
        EXPECT_EQ(properties, *row.properties);
    }

    if (row.registered) {
        const EffectPtr created = IEffectSettings::CreateEffectSettings(*row.classId);
        EXPECT_EQ(std::type_index(typeid(*created)), row.wrapper);
        EXPECT_EQ(*created, *effect);
    } else {
        EXPECT_THROW(IEffectSettings::CreateEffectSettings(*row.classId), PhotoCore::PhotoCoreException);
    }
}

TEST_P(EffectSettingsMembers, ReadsBackWhatItWrites)
{
    const MemberRow& row = GetParam();
    const EffectPtr written = row.createBase();
    if (row.change) {
        row.change(written->GetEffectSettingsRef());
        EXPECT_NE(*written, *row.createBase()) << "the change must be one the member stores";
    }
    written->HelperSetting().SetMaxHeight(480);

    Core::Property node("effect");
    written->Serialize(PhotoUtil::SerializerProperty::Create(node));
    const std::vector<std::string> keys = ChildNames(node);
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "implName");
    EXPECT_EQ(keys[1], "tagEffectSettingsHelper");

    const EffectPtr read = row.registered ? IEffectSettings::CreateEffectSettings(*row.classId) : row.createBase();
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(*read, *written);
    EXPECT_EQ(read->GetHelperSettings().GetMaxHeight(), 480u);

    const EffectPtr clone = read->Clone();
    EXPECT_EQ(*clone, *written);
    EXPECT_EQ(std::type_index(typeid(*clone)), row.wrapper);
}

constexpr int kBool = 2;
constexpr int kByte = 4;
constexpr int kInt = 7;
constexpr int kColour = 8;
constexpr int kDouble = 12;
constexpr int kEnum = 13;
constexpr int kText = 14;

INSTANTIATE_TEST_SUITE_P(PhotoCore, EffectSettingsMembers,
                         testing::Values(Row<PhotoCore::AcidSettings, Proc::SettingsEffectAcid>(
                                             "Acid", IEffectSettings::ONE_INPUT,
                                             Properties{{"Radius", kInt}, {"Sigma", kDouble}}, false,
                                             [](Proc::SettingsEffectAcid& p) { p.SetSigma(1.25); }),
                                         Row<PhotoCore::AlphaExtractorSettings, Proc::SettingsEffectAlphaExtractor>(
                                             "AlphaExtractor", IEffectSettings::ONE_INPUT, Properties{}, false,
                                             nullptr),
                                         Row<PhotoCore::AutoEnhanceSettings, Proc::SettingsEffectAutoEnhance>(
                                             "AutoEnhance", IEffectSettings::ONE_INPUT,
                                             Properties{{"Intensity", kDouble}}, false,
                                             [](Proc::SettingsEffectAutoEnhance& p) { p.SetIntensity(0.3); }),
                                         Row<PhotoCore::AutoGlareRemoveSettings, Proc::SettingsEffectAutoGlareRemove>(
                                             "AutoGlareRemove", IEffectSettings::ONE_INPUT, std::nullopt, false,
                                             [](Proc::SettingsEffectAutoGlareRemove& p) {
                                                 p.SetFace(Proc::Face(
                                                     Proc::Face::Outline(Proc::Face::FaceItemBase({{1, 2}, {3, 4}})),
                                                     {}, {}, {}, {}, {{0, 0}, {9, 9}}));
                                             }),
                                         Row<PhotoCore::BalanceLumaSettings, Proc::SettingsEffectBalanceLuma>(
                                             "BalanceLuma", IEffectSettings::ONE_INPUT,
                                             Properties{{"AutoContrast", kBool},
                                                        {"Exposure", kInt},
                                                        {"Highlights", kInt},
                                                        {"Shadows", kInt}},
                                             true,
                                             [](Proc::SettingsEffectBalanceLuma& p) {
                                                 p.SetAutoContrast(true);
                                                 p.SetShadows(-20);
                                             }),
                                         Row<PhotoCore::BiColorToningSettings, Proc::SettingsEffectBiColorToning>(
                                             "BiColorToning", IEffectSettings::ONE_INPUT,
                                             Properties{{"ColorFirst", kColour}, {"ColorSecond", kColour}}, false,
                                             [](Proc::SettingsEffectBiColorToning& p) {
                                                 p.SetColorSecond(Proc::Color(250, 128, 3, 200));
                                             }),
                                         Row<PhotoCore::BlackWhiteSettings, Proc::SettingsEffectBlackWhite>(
                                             "BlackWhite", IEffectSettings::ONE_INPUT,
                                             Properties{{"Black", kColour}, {"Threshold", kDouble}, {"White", kColour}},
                                             false,
                                             [](Proc::SettingsEffectBlackWhite& p) {
                                                 p.SetThreshold(0.25);
                                                 p.SetBlack(Proc::Color(1, 2, 3, 4));
                                             }),
                                         Row<PhotoCore::BlendSettings, Proc::SettingsEffectImageBlender>(
                                             "Blend", IEffectSettings::TWO_INPUTS,
                                             Properties{{"Alpha", kInt}, {"PositionX", kInt}, {"PositionY", kInt}},
                                             false,
                                             [](Proc::SettingsEffectImageBlender& p) {
                                                 p.SetAlpha(90);
                                                 p.SetPositionY(-12);
                                             },
                                             false),
                                         Row<PhotoCore::BlurAdaptiveSettings, Proc::SettingsEffectBlurAdaptive>(
                                             "BlurAdaptive", IEffectSettings::ONE_INPUT,
                                             Properties{{"Radius", kDouble}, {"Sigma", kDouble}}, false,
                                             [](Proc::SettingsEffectBlurAdaptive& p) { p.SetRadius(4.5); }),
                                         Row<PhotoCore::BlurBokehSettings,
                                             Proc::SettingsEffectBlurBokeh>("BlurBokeh", IEffectSettings::ONE_INPUT,
                                                                            Properties{
                                                                                {"BokehGain", kDouble},
                                                                                {"BokehThreshold", kDouble},
                                                                                {"ImageGain", kDouble},
                                                                                {"ImageThreshold", kDouble},
                                                                                {"Size", kDouble},
                                                                                {"Strength", kDouble},
                                                                                {"Threshold", kDouble}},
                                                                            false,
                                                                            [](Proc::SettingsEffectBlurBokeh& p) {
                                                                                p.SetStrength(0.8);
                                                                                p.SetBokeh(
                                                                                    Proc::SettingsEffectVideoGenerator(
                                                                                        Proc::
                                                                                            SettingsEffectVideoGenerator::
                                                                                                BokehTemplate,
                                                                                        "hexagon"));
                                                                            }),
                                         Row<PhotoCore::BlurMotionSettings, Proc::SettingsEffectBlurMotion>(
                                             "BlurMotion", IEffectSettings::ONE_INPUT,
                                             Properties{{"Angle", kDouble}, {"Radius", kInt}, {"Sigma", kDouble}},
                                             false, [](Proc::SettingsEffectBlurMotion& p) { p.SetAngle(45.0); }),
                                         Row<PhotoCore::BlurRadialSettings, Proc::SettingsEffectBlurRadial>(
                                             "BlurRadial", IEffectSettings::ONE_INPUT,
                                             Properties{{"Angle", kDouble},
                                                        {"Strength", kDouble},
                                                        {"X", kDouble},
                                                        {"Y", kDouble}},
                                             false, [](Proc::SettingsEffectBlurRadial& p) { p.SetX(0.125); }),
                                         Row<PhotoCore::BlurSettings, Proc::
                                                                          SettingsEffectBlur>("Blur", IEffectSettings::ONE_INPUT,
                                                                                              Properties{
                                                                                                  {"Algorithm", kEnum},
                                                                                                  {"DevX", kDouble},
                                                                                                  {"DevY", kDouble},
                                                                                                  {"Iterations", kInt},
                                                                                                  {"KernelLength",
                                                                                                   kInt},
                                                                                                  {"PixelFormat",
                                                                                                   kEnum},
                                                                                                  {"PlanesMask", kInt}},
                                                                                              false,
                                                                                              [](Proc::
                                                                                                     SettingsEffectBlur&
                                                                                                         p) {
                                                                                                  p.SetKernelLength(5);
                                                                                                  p.SetPixelFormat(
                                                                                                      PIX_FMT_GRAY8);
                                                                                                  p.SetPlanesMask(1);
                                                                                              }),
                                         Row<PhotoCore::CharcoalSettings, Proc::SettingsEffectCharcoal>(
                                             "Charcoal", IEffectSettings::ONE_INPUT,
                                             Properties{{"Radius", kInt}, {"Sigma", kDouble}}, false,
                                             [](Proc::SettingsEffectCharcoal& p) { p.SetRadius(6); }),
                                         Row<PhotoCore::ColorBalanceAutoSettings, Proc::SettingsEffectColorBalanceAuto>(
                                             "ColorBalanceAuto", IEffectSettings::ONE_INPUT,
                                             Properties{
                                                 {"Exposure", kInt}, {"LightBalance", kBool}, {"WhiteBalance", kBool}},
                                             true,
                                             [](Proc::SettingsEffectColorBalanceAuto& p) { p.SetLightBalance(true); }),
                                         Row<PhotoCore::ColorBalanceSettings,
                                             Proc::SettingsEffectColorBalance>("ColorBalance",
                                                                               IEffectSettings::ONE_INPUT,
                                                                               Properties{{"Brightness", kInt},
                                                                                          {"Contrast", kInt},
                                                                                          {"Gamma", kInt},
                                                                                          {"GammaBlue", kInt},
                                                                                          {"GammaGreen", kInt},
                                                                                          {"GammaRed", kInt},
                                                                                          {"GammaWeight", kInt},
                                                                                          {"Hue", kInt},
                                                                                          {"Saturation", kInt}},
                                                                               true,
                                                                               [](Proc::SettingsEffectColorBalance& p) {
                                                                                   p.SetHue(-30);
                                                                                   p.SetGammaWeight(50);
                                                                               }),
                                         Row<PhotoCore::ColorChannelMixerSettings,
                                             Proc::
                                                 SettingsEffectColorChannelMixer>("ColorChannelMixer",
                                                                                  IEffectSettings::ONE_INPUT,
                                                                                  Properties{{"AA", kDouble},
                                                                                             {"AB", kDouble},
                                                                                             {"AG", kDouble},
                                                                                             {"AR", kDouble},
                                                                                             {"BA", kDouble},
                                                                                             {"BB", kDouble},
                                                                                             {"BG", kDouble},
                                                                                             {"BR", kDouble},
                                                                                             {"GA", kDouble},
                                                                                             {"GB", kDouble},
                                                                                             {"GG", kDouble},
                                                                                             {"GR", kDouble},
                                                                                             {"RA", kDouble},
                                                                                             {"RB", kDouble},
                                                                                             {"RG", kDouble},
                                                                                             {"RR", kDouble}},
                                                                                  false,
                                                                                  [](Proc::
                                                                                         SettingsEffectColorChannelMixer&
                                                                                             p) {
                                                                                      p.SetRG(0.5);
                                                                                      p.SetAA(0.0);
                                                                                  }),
                                         Row<PhotoCore::ColorFilterSettings, Proc::SettingsEffectColorFilter>(
                                             "ColorFilter", IEffectSettings::ONE_INPUT, Properties{{"Preset", kEnum}},
                                             false,
                                             [](Proc::SettingsEffectColorFilter&
                                                    p) { p.SetPreset(Proc::SettingsEffectColorFilter::Preset(17)); }),
                                         Row<PhotoCore::ColorMixBurnSettings, Proc::SettingsEffectColorMixBurn>(
                                             "ColorMixBurn", IEffectSettings::ONE_INPUT,
                                             Properties{{"Strength", kDouble}}, false,
                                             [](Proc::SettingsEffectColorMixBurn& p) { p.SetStrength(0.9); }),
                                         Row<PhotoCore::ColorReduceSettings, Proc::SettingsEffectColorReduce>(
                                             "ColorReduce", IEffectSettings::ONE_INPUT,
                                             Properties{{"ReducedColor", kEnum}, {"Threshold", kDouble}}, false,
                                             [](Proc::SettingsEffectColorReduce& p) {
                                                 p.SetThreshold(2.5);
                                                 p.SetReducedColor(Proc::SettingsEffectColorReduce::Blue);
                                             }),
                                         Row<PhotoCore::ColoredGlassSettings, Proc::SettingsEffectColoredGlass>(
                                             "ColoredGlass", IEffectSettings::ONE_INPUT,
                                             Properties{{"Alpha", kInt}, {"Color", kColour}}, false,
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
                                             Properties{{"Height", kColour}, {"Width", kColour}, {"X", kColour},
                                                        {"Y", kColour}},
                                             false,
                                             [](Proc::SettingsEffectCrop& p) {
                                                 p = Proc::SettingsEffectCrop(5, 4294967295u, 300, 200);
                                             },
                                             true, true),
                                         Row<PhotoCore::DeepAdjusterSettings, Proc::SettingsEffectDeepAdjuster>(
                                             "DeepAdjuster", IEffectSettings::ONE_INPUT,
                                             Properties{{"Brightness", kInt}, {"Contrast", kInt}, {"Exposure", kInt},
                                                        {"Highlights", kInt}, {"Shadows", kInt}, {"Vibrance", kInt}},
                                             false, nullptr),
                                         Row<PhotoCore::DeepAlignerSettings, Proc::SettingsEffectDeepAligner>(
                                             "DeepAligner", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::DeepAutoRetoucherSettings,
                                             Proc::SettingsEffectDeepAutoRetoucher>(
                                             "DeepAutoRetoucher", IEffectSettings::ONE_INPUT, Properties{}, false,
                                             nullptr),
                                         Row<PhotoCore::DeepColorizerSettings, Proc::SettingsEffectDeepColorizer>(
                                             "DeepColorizer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::DeepDenoiserSettings, Proc::SettingsEffectDeepDenoiser>(
                                             "DeepDenoiser", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::DeepEnhancerSettings, Proc::SettingsEffectDeepEnhancer>(
                                             "DeepEnhancer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::DeepImageEnhancerSettings,
                                             Proc::SettingsEffectDeepImageEnhancer>(
                                             "DeepImageEnhancer", IEffectSettings::ONE_INPUT, Properties{}, false,
                                             nullptr),
                                         Row<PhotoCore::DeepLumaUpscalerSettings, Proc::SettingsEffectDeepLumaUpscaler>(
                                             "DeepLumaUpscaler", IEffectSettings::ONE_INPUT, Properties{}, false,
                                             nullptr),
                                         Row<PhotoCore::DeepRestorerExSettings, Proc::SettingsEffectDeepRestorerEx>(
                                             "DeepRestorerEx", IEffectSettings::ONE_INPUT,
                                             Properties{{"OverlapX", kInt}, {"OverlapY", kInt}}, false, nullptr),
                                         Row<PhotoCore::DeepRestorerSettings, Proc::SettingsEffectDeepRestorer>(
                                             "DeepRestorer", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::DeepSuperResolutorSettings,
                                             Proc::SettingsEffectDeepSuperResolutor>("DeepSuperResolutor",
                                                                                     IEffectSettings::ONE_INPUT,
                                                                                     Properties{}, false, nullptr),
                                         Row<PhotoCore::DenoiseChromaLumaSettings,
                                             Proc::SettingsEffectDenoiseChromaLuma>(
                                             "DenoiseChromaLuma", IEffectSettings::ONE_INPUT,
                                             Properties{{"ChromaStrength", kDouble},
                                                        {"ChromaStrengthTemporal", kDouble},
                                                        {"LumaStrength", kDouble},
                                                        {"LumaStrengthTemporal", kDouble}},
                                             false,
                                             [](Proc::SettingsEffectDenoiseChromaLuma& p) {
                                                 p.SetLumaStrengthTemporal(1.5);
                                             }),
                                         Row<PhotoCore::DenoiseDCTSettings, Proc::SettingsEffectDenoiseDCT>(
                                             "DenoiseDCT", IEffectSettings::ONE_INPUT,
                                             Properties{{"BlockSizeBits", kInt}, {"OverlapSize", kInt},
                                                        {"Sigma", kDouble}},
                                             false, [](Proc::SettingsEffectDenoiseDCT& p) { p.SetOverlapSize(3); }),
                                         Row<PhotoCore::DenoiseOvercompleteWaveletSettings,
                                             Proc::SettingsEffectDenoiseOvercompleteWavelet>(
                                             "DenoiseOvercompleteWavelet", IEffectSettings::ONE_INPUT,
                                             Properties{{"ChromaStrength", kDouble}, {"Depth", kInt},
                                                        {"LumaStrength", kDouble}},
                                             false,
                                             [](Proc::SettingsEffectDenoiseOvercompleteWavelet& p) { p.SetDepth(5); }),
                                         Row<PhotoCore::DetailsEnhanceExSettings, Proc::SettingsEffectDetailsEnhanceEx>(
                                             "DetailsEnhanceEx", IEffectSettings::ONE_INPUT,
                                             Properties{{"Strength", kDouble}}, false,
                                             [](Proc::SettingsEffectDetailsEnhanceEx& p) { p.SetStrength(0.7); }),
                                         Row<PhotoCore::DetailsEnhanceSettings, Proc::SettingsEffectDetailsEnhance>(
                                             "DetailsEnhance", IEffectSettings::ONE_INPUT,
                                             Properties{{"Strength", kInt}},
                                             true, [](Proc::SettingsEffectDetailsEnhance& p) { p.SetStrength(-3); }),
                                         Row<PhotoCore::DirectionalAreaDeformationSettings,
                                             Proc::SettingsEffectDirectionalAreaDeformation>(
                                             "DirectionalAreaDeformation", IEffectSettings::ONE_INPUT,
                                             Properties{{"FromX", kInt}, {"FromY", kInt}, {"Size", kInt},
                                                        {"Strength", kDouble}, {"ToX", kInt}, {"ToY", kInt}},
                                             false,
                                             [](Proc::SettingsEffectDirectionalAreaDeformation& p) {
                                                 p.SetToY(40);
                                                 p.SetStrength(0.5);
                                             }),
                                         Row<PhotoCore::DreamscopeSettings, Proc::SettingsEffectDreamscope>(
                                             "Dreamscope", IEffectSettings::ONE_INPUT,
                                             Properties{{"DenoiseBlurRadius", kDouble}, {"DenoiseBlurSigma", kInt},
                                                        {"DenoiseChroma", kInt}, {"Model64Bit", kBool},
                                                        {"ModelName", kText}, {"WorkingSize", kInt}},
                                             false,
                                             [](Proc::SettingsEffectDreamscope& p) {
                                                 p.SetModelName("starry night");
                                                 p.SetModel64Bit(false);
                                             }),
                                         Row<PhotoCore::EdgeDetectSettings, Proc::SettingsEffectEdgeDetect>(
                                             "EdgeDetect", IEffectSettings::ONE_INPUT,
                                             Properties{{"HighThreshold", kDouble}, {"LowThreshold", kDouble},
                                                        {"Mode", kEnum}},
                                             false,
                                             [](Proc::SettingsEffectEdgeDetect& p) {
                                                 p.SetMode(Proc::SettingsEffectEdgeDetect::Canny);
                                             }),
                                         Row<PhotoCore::EffectsPackageWithBrushSettings,
                                             PhotoCore::SettingsEffectMaskBlender>(
                                             "EffectsPackageWithBrush", IEffectSettings::ONE_INPUT, std::nullopt, true,
                                             [](PhotoCore::SettingsEffectMaskBlender& p) {
                                                 p.SetBackgroundEffects({PhotoCore::AcidSettings::Create(
                                                     Proc::SettingsEffectAcid(3, 0.5))});
                                                 p.SetForegroundEffects({PhotoCore::SharpenSettings::CreateBase()});
                                                 p.SetBlendingStrength(128);
                                                 Proc::SettingsEffectShapeMask alpha = p.GetAlpha();
                                                 alpha.SetX(0.25);
                                                 p.SetAlpha(alpha);
                                                 p.SetOptimizationMode(
                                                     PhotoCore::SettingsEffectMaskBlender::SizeOptimization(2));
                                             }),
                                         Row<PhotoCore::EmbossSettings, Proc::SettingsEffectEmboss>(
                                             "Emboss", IEffectSettings::ONE_INPUT,
                                             Properties{{"Colored", kBool}, {"X", kInt}, {"Y", kInt}}, false,
                                             [](Proc::SettingsEffectEmboss& p) {
                                                 p.SetColored(true);
                                                 p.SetY(-2);
                                             }),
                                         Row<PhotoCore::EyeExtendingSettings, Proc::SettingsEffectEyeExtending>(
                                             "EyeExtending", IEffectSettings::ONE_INPUT,
                                             Properties{{"Strength", kDouble}},
                                             false,
                                             [](Proc::SettingsEffectEyeExtending& p) {
                                                 p.SetEyes(Proc::Face::Eyes(
                                                     Proc::Face::Eye(Proc::Face::FaceItemBase({{10, 20}, {30, 40}}),
                                                                     Proc::Face::Pupil(20, 30))));
                                                 p.SetStrength(0.25);
                                             }),
                                         Row<PhotoCore::FaceDetectionSettings, Proc::SettingsEffectFaceDetection>(
                                             "FaceDetection", IEffectSettings::ONE_INPUT, Properties{}, false, nullptr),
                                         Row<PhotoCore::FacePackageSettings, PhotoCore::SettingsEffectFacePackage>(
                                             "FacePackage", IEffectSettings::ONE_INPUT, std::nullopt, false,
                                             [](PhotoCore::SettingsEffectFacePackage& p) {
                                                 p.SetCurrentFace(1);
                                                 const Proc::Face::Outline outline(
                                                     Proc::Face::FaceItemBase({{1, 2}, {3, 4}}));
                                                 p.SetFaces({{Proc::Face(outline, {}, {}, {}, {}, {{0, 0}, {9, 9}}),
                                                              PhotoCore::SepiaSettings::CreateBase()},
                                                             {Proc::Face(), nullptr}});
                                             }),
                                         Row<PhotoCore::FaceThinningSettings, Proc::SettingsEffectFaceThinning>(
                                             "FaceThinning", IEffectSettings::ONE_INPUT,
                                             Properties{{"Strength", kDouble}},
                                             false,
                                             [](Proc::SettingsEffectFaceThinning& p) {
                                                 p.SetFaceContour(Proc::Face::Outline(
                                                     Proc::Face::FaceItemBase({{1, 1}, {5, 8}, {9, 1}})));
                                                 p.SetStrength(-0.5);
                                             }),
                                         Row<PhotoCore::FishEyeSettings, Proc::SettingsEffectFishEye>(
                                             "FishEye", IEffectSettings::ONE_INPUT, Properties{{"Deviation", kDouble}},
                                             false, [](Proc::SettingsEffectFishEye& p) { p.SetDeviation(0.9); }),
                                         Row<PhotoCore::FlipSettings, Proc::SettingsEffectFlip>(
                                             "Flip", IEffectSettings::ONE_INPUT,
                                             Properties{{"HorizontalFlip", kBool}, {"VerticalFlip", kBool}}, false,
                                             [](Proc::SettingsEffectFlip& p) { p.SetVerticalFlip(true); }, true, true),
                                         Row<PhotoCore::GradientPosterizeSettings,
                                             Proc::SettingsEffectGradientPosterize>(
                                             "GradientPosterize", IEffectSettings::ONE_INPUT,
                                             Properties{{"ColorCount", kByte}}, false,
                                             [](Proc::SettingsEffectGradientPosterize& p) { p.SetColorCount(9); }),
                                         Row<PhotoCore::GradientSettings, Proc::SettingsEffectGradient>(
                                             "Gradient", IEffectSettings::ONE_INPUT, std::nullopt, false,
                                             [](Proc::SettingsEffectGradient& p) {
                                                 p.AddGradient({0, Proc::Color::Black()});
                                                 p.AddGradient({255, Proc::Color(255, 255, 255, 128)});
                                             }),
                                         Row<PhotoCore::GrayscaleSettings, Proc::SettingsEffectGrayscale>(
                                             "Grayscale", IEffectSettings::ONE_INPUT, Properties{{"Method", kEnum}},
                                             false,
                                             [](Proc::SettingsEffectGrayscale& p) {
                                                 p.SetMethod(Proc::SettingsEffectGrayscale::Method(2));
                                             }),
                                         Row<PhotoCore::GuidedFilterSettings, Proc::SettingsEffectGuidedFilter>(
                                             "GuidedFilter", IEffectSettings::ONE_INPUT,
                                             Properties{{"Depth", kInt}, {"Epsilon", kDouble}, {"Radius", kInt}}, false,
                                             [](Proc::SettingsEffectGuidedFilter& p) { p.SetRadius(4); }, false),
                                         Row<PhotoCore::SegmentationSettings, Proc::SettingsEffectSegmentation>(
                                             "Segmentation", IEffectSettings::TWO_INPUTS,
                                             Properties{{"Algorithm", kEnum}, {"Alpha", kInt}, {"Background", kInt},
                                                        {"Foreground", kInt}, {"KeepSelection", kBool},
                                                        {"Smooth", kInt}},
                                             false,
                                             [](Proc::SettingsEffectSegmentation& p) {
                                                 p.SetSmooth(3);
                                                 p.SetKeepSelection(!p.GetKeepSelection());
                                             }),
                                         Row<PhotoCore::SepiaSettings, Proc::SettingsEffectSepia>(
                                             "Sepia", IEffectSettings::ONE_INPUT, Properties{{"Threshold", kDouble}},
                                             false, [](Proc::SettingsEffectSepia& p) { p.SetThreshold(0.3); }),
                                         Row<PhotoCore::ShapeMaskSettings, Proc::SettingsEffectShapeMask>(
                                             "ShapeMask", IEffectSettings::ONE_INPUT,
                                             Properties{{"Background", kByte}, {"BackgroundTilt", kDouble},
                                                        {"Foreground", kByte}, {"ForegroundTilt", kDouble},
                                                        {"Height", kDouble}, {"RotationAngle", kDouble},
                                                        {"Shape", kEnum}, {"Threshold", kDouble},
                                                        {"ThresholdMode", kEnum}, {"Width", kDouble}, {"X", kDouble},
                                                        {"Y", kDouble}},
                                             false,
                                             [](Proc::SettingsEffectShapeMask& p) {
                                                 p.SetX(0.25);
                                                 p.SetForeground(100);
                                                 p.SetShape(Proc::SettingsEffectShapeMask::Shape(2));
                                             }),
                                         Row<PhotoCore::SharpenSettings, Proc::SettingsEffectSharpen>(
                                             "Sharpen", IEffectSettings::ONE_INPUT, Properties{{"Level", kDouble}},
                                             false, [](Proc::SettingsEffectSharpen& p) { p.SetLevel(1.5); }),
                                         Row<PhotoCore::EmptySettings, Proc::SettingsEffectEmpty>(
                                             "Empty", IEffectSettings::ONE_INPUT, std::nullopt, false, nullptr)),
                         [](const testing::TestParamInfo<MemberRow>& info) { return info.param.name; });

// Members with rules of their own.

TEST(BlurSettings, MadeByClassIdItHoldsTheGaussian)
{
    const EffectPtr blur = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectBlur&>(blur->GetEffectSettings()).GetAlgorithm(), 1);
    EXPECT_EQ(*blur,
              *PhotoCore::BlurSettings::Create(Proc::SettingsEffectBlur(Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN)));
}

TEST(EffectSettingsMembers, EmptinessIsTheParametersOwnWhereTheMemberSaysSo)
{
    EXPECT_TRUE(PhotoCore::ColorBalanceAutoSettings::CreateBase()->IsEmpty());
    EXPECT_FALSE(PhotoCore::AcidSettings::CreateBase()->IsEmpty());
    EXPECT_TRUE(PhotoCore::AcidSettings::CreateBase()->GetEffectSettings().IsEmpty());
    const EffectPtr balance = PhotoCore::ColorBalanceSettings::Create(Proc::SettingsEffectColorBalance(5));
    EXPECT_FALSE(balance->IsEmpty());
    const EffectPtr luma = PhotoCore::BalanceLumaSettings::Create(Proc::SettingsEffectBalanceLuma(0, 0, 0, true));
    EXPECT_FALSE(luma->IsEmpty());
}

TEST(BlurBokehSettings, StoresTheBokehNameBeforeTheNumbers)
{
    Proc::SettingsEffectBlurBokeh parameters;
    parameters.SetBokeh(
        Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::Texture, "star", "/tmp/x"));
    const EffectPtr bokeh = PhotoCore::BlurBokehSettings::Create(parameters);
    Core::Property node("bokeh");
    bokeh->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"implName", "tagEffectSettingsHelper", "Bokeh", "BokehGain", "BokehThreshold",
                                        "ImageGain", "ImageThreshold", "Size", "Strength", "Threshold"}));
    EXPECT_EQ(node["Bokeh"].GetString(), "star");

    // The name only: the picture becomes a bokeh template without a folder.
    const EffectPtr read = PhotoCore::BlurBokehSettings::CreateBase();
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    const auto& generator = dynamic_cast<const Proc::SettingsEffectBlurBokeh&>(read->GetEffectSettings()).GetBokeh();
    EXPECT_EQ(generator.GetName(), "star");
    EXPECT_EQ(generator.GetPrefix(), Proc::SettingsEffectVideoGenerator::BokehTemplate);
    EXPECT_EQ(generator.GetFolderPath(), "");
}

TEST(BlurBokehSettings, WithoutABokehNameReadsAnEmptyTemplate)
{
    Proc::SettingsEffectBlurBokeh parameters;
    parameters.SetBokeh(
        Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::Texture, "star", "/tmp/x"));
    parameters.SetSize(0.2);
    const EffectPtr bokeh = PhotoCore::BlurBokehSettings::Create(parameters);
    Core::Property node("bokeh");
    bokeh->Serialize(PhotoUtil::SerializerProperty::Create(node));
    node = PhotoCore::Testing::WithoutChild(node, "Bokeh");

    bokeh->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    const auto& read = dynamic_cast<const Proc::SettingsEffectBlurBokeh&>(bokeh->GetEffectSettings());
    EXPECT_EQ(read.GetBokeh().GetName(), "");
    EXPECT_EQ(read.GetBokeh().GetPrefix(), 2);
    EXPECT_EQ(read.GetBokeh().GetFolderPath(), "");
    EXPECT_EQ(read.GetSize(), 0.2);
}

TEST(BlendSettings, AlwaysBlendsInModeOne)
{
    const Proc::SettingsEffectImageBlender parameters(77, 5, 6, Proc::SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL);
    const boost::intrusive_ptr<PhotoCore::BlendSettings> typed = PhotoCore::BlendSettings::Create(parameters);
    EXPECT_EQ(typed->GetTypedSettings().GetBlendAlphaMode(), 1);
    EXPECT_EQ(typed->GetTypedSettings().GetAlpha(), 77);
    const EffectPtr blend = typed;
    EXPECT_EQ(static_cast<const PhotoCore::BlendSettings&>(*blend->Clone()).GetTypedSettings().GetBlendAlphaMode(), 1);

    Core::Property node("blend");
    blend->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"implName", "tagEffectSettingsHelper", "Alpha", "PositionX", "PositionY"}));
    // The mode is no property and is not stored: read back, it is that of a
    // new wrapper.
    const EffectPtr read = PhotoCore::BlendSettings::CreateBase();
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(*read, *blend);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectImageBlender&>(read->GetEffectSettings()).GetBlendAlphaMode(), 1);
}

TEST(BlurRadialSettings, ReadingKeepsTheModeAndTheTrace)
{
    Proc::SettingsEffectBlurRadial parameters;
    parameters.SetMode(Proc::SettingsEffectBlurRadial::Mode(1));
    parameters.AddStep(3, 4);
    const auto radial = PhotoCore::BlurRadialSettings::Create(parameters);
    Core::Property node("radial");
    PhotoCore::BlurRadialSettings::Create(Proc::SettingsEffectBlurRadial())
        ->Serialize(PhotoUtil::SerializerProperty::Create(node));
    radial->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(radial->GetTypedSettings().GetMode(), Proc::SettingsEffectBlurRadial::Mode(1));
    EXPECT_EQ(radial->GetTypedSettings().GetTrace().size(), 1u);
}

TEST(BiColorToningSettings, AColourByNameIsItsPackedValue)
{
    const auto toning = PhotoCore::BiColorToningSettings::Create(Proc::SettingsEffectBiColorToning());
    const auto meta = PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectBiColorToning::CLASS_ID);
    meta->SetInt(toning->GetEffectSettingsRef(), "ColorFirst", (int64_t(5) << 32) | 0xF0E0D0C0);
    EXPECT_EQ(toning->GetTypedSettings().GetColorFirst(), Proc::Color::FromRGBA(0xF0E0D0C0));
    EXPECT_EQ(meta->GetInt(toning->GetEffectSettings(), "ColorFirst"), 0xF0E0D0C0);
}

TEST(AutoGlareRemoveSettings, StoresItsFaceAsAChildAndKeepsItWhenTheChildIsMissing)
{
    const Proc::Face face(Proc::Face::Outline(Proc::Face::FaceItemBase({{1, 2}})), {}, {},
                          Proc::Face::Eyes(Proc::Face::Eye({}, Proc::Face::Pupil(4, 5))), {}, {{1, 1}, {8, 8}});
    const EffectPtr glare = PhotoCore::AutoGlareRemoveSettings::Create(Proc::SettingsEffectAutoGlareRemove(face));
    Core::Property node("glare");
    glare->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"implName", "tagEffectSettingsHelper", "FACE"}));
    EXPECT_EQ(ChildNames(node["FACE"]["data"]),
              (std::vector<std::string>{"OUTLINE", "EYEBROWS", "NOSE", "EYES", "MOUTH", "FRAME"}));

    const boost::intrusive_ptr<PhotoCore::AutoGlareRemoveSettings> typed =
        PhotoCore::AutoGlareRemoveSettings::Create(Proc::SettingsEffectAutoGlareRemove());
    const EffectPtr read = typed;
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(typed->GetTypedSettings().GetFace(), face);
    EXPECT_EQ(typed->GetTypedSettings().GetFace().GetFramePoints().second, Proc::Face::Point(8, 8));

    Core::Property withoutFace = PhotoCore::Testing::WithoutChild(node, "FACE");
    withoutFace.SetChild("implName", std::string("ORVANE_IMPL"));
    read->Deserialize(PhotoUtil::SerializerProperty::Create(withoutFace));
    EXPECT_EQ(read->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(typed->GetTypedSettings().GetFace(), face);
}

} // namespace
