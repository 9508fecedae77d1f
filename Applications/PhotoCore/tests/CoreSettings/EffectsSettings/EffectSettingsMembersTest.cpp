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
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmptySettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/tests/CoreSettings/EffectsSettings/EffectSettingsMemberRow.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using namespace Testing;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;

namespace {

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
    EXPECT_EQ(effect->GetImplName(), row.implName);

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
                                         Row<PhotoCore::EmptySettings, Proc::SettingsEffectEmpty>(
                                             "Empty", IEffectSettings::ONE_INPUT, std::nullopt, false, nullptr)),
                         Testing::RowName());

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
    node = Testing::Without(node, {"Bokeh"});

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

    Core::Property withoutFace = Testing::Without(node, {"FACE"});
    withoutFace.SetChild("implName", std::string("ORVANE_IMPL"));
    read->Deserialize(PhotoUtil::SerializerProperty::Create(withoutFace));
    EXPECT_EQ(read->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(typed->GetTypedSettings().GetFace(), face);
}

} // namespace
