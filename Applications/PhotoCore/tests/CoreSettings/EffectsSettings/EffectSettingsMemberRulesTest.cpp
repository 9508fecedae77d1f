// Members of the wrapper family with stored forms or rules of their own: the
// neural members' equality and names, additive crops and flips, the converter,
// restorer, gradient and face forms, and the two packages of effects. What
// every member shares is in the member table of EffectSettingsMembersTest.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorReduceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColoredGlassSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorspaceConverterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CropSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAdjusterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAlignerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepDenoiserSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerExSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseChromaLumaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseOvercompleteWaveletSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceExSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DreamscopeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EyeExtendingSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceDetectionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FacePackageSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FaceThinningSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FishEyeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GuidedFilterSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SepiaSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include "TestSupport/Basics/RowName.h"
#include <boost/exception/get_error_info.hpp>
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using Testing::ChildNames;
using testing::ThrowsMessage;
using Testing::Without;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;

namespace {

Core::Property Store(const IEffectSettings& effect)
{
    Core::Property node("effect");
    effect.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

void Read(IEffectSettings& effect, const Core::Property& node)
{
    Core::Property copy(node);
    effect.Deserialize(PhotoUtil::SerializerProperty::Create(copy));
}

std::shared_ptr<Reflection::IMetaClass> Meta(const std::string& classId)
{
    return PhotoCore::GetReflectionContainer()->FindMetaClass(classId);
}

int64_t Integer(const Core::Property& node)
{
    return Core::GetValue<int64_t>(node);
}

const std::vector<std::string> kBaseKeys{"implName", "tagEffectSettingsHelper"};

std::vector<std::string> BaseKeysAnd(std::vector<std::string> keys)
{
    keys.insert(keys.begin(), kBaseKeys.begin(), kBaseKeys.end());
    return keys;
}

// Stored forms that are the reflected properties alone, in byte order of
// their names after the EffectSettings part.

struct KeysRow
{
    const char* name;
    std::function<EffectPtr()> create;
    std::vector<std::string> keys;
};

class StoredKeys : public testing::TestWithParam<KeysRow>
{};

TEST_P(StoredKeys, FollowTheBasePartInNameOrder)
{
    EXPECT_EQ(ChildNames(Store(*GetParam().create())), BaseKeysAnd(GetParam().keys));
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, StoredKeys,
    testing::Values(KeysRow{"DenoiseOvercompleteWavelet",
                            &PhotoCore::DenoiseOvercompleteWaveletSettings::CreateBase,
                            {"ChromaStrength", "Depth", "LumaStrength"}},
                    KeysRow{"DenoiseChromaLuma",
                            &PhotoCore::DenoiseChromaLumaSettings::CreateBase,
                            {"ChromaStrength", "ChromaStrengthTemporal", "LumaStrength", "LumaStrengthTemporal"}},
                    KeysRow{"DeepAdjuster",
                            &PhotoCore::DeepAdjusterSettings::CreateBase,
                            {"Brightness", "Contrast", "Exposure", "Highlights", "Shadows", "Vibrance"}},
                    KeysRow{"DeepAligner", &PhotoCore::DeepAlignerSettings::CreateBase, {}},
                    KeysRow{"FaceDetection", &PhotoCore::FaceDetectionSettings::CreateBase, {}},
                    KeysRow{"Flip", &PhotoCore::FlipSettings::CreateBase, {"HorizontalFlip", "VerticalFlip"}},
                    KeysRow{
                        "GuidedFilter", &PhotoCore::GuidedFilterSettings::CreateBase, {"Depth", "Epsilon", "Radius"}}),
    Orvane::Testing::RowName());

// Neural members.

TEST(DeepAdjusterSettings, NamesMatchExactlyAndNumbersTruncateTowardZero)
{
    const auto meta = Meta(Proc::SettingsEffectDeepAdjuster::CLASS_ID);
    const EffectPtr adjuster = PhotoCore::DeepAdjusterSettings::CreateBase();
    Proc::Settings& parameters = adjuster->GetEffectSettingsRef();
    EXPECT_THAT([&] { meta->GetInt(parameters, "brightness"); },
                ThrowsMessage<std::invalid_argument>(testing::StrEq("Invalid property")));
    meta->SetDouble(parameters, "Contrast", 12.9);
    EXPECT_EQ(meta->GetInt(parameters, "Contrast"), 12);
    meta->SetDouble(parameters, "Contrast", -12.9);
    EXPECT_EQ(meta->GetInt(parameters, "Contrast"), -12);
    meta->SetString(parameters, "Shadows", "-40");
    EXPECT_EQ(meta->GetString(parameters, "Shadows"), "-40");
    EXPECT_THAT([&] { meta->SetString(parameters, "Exposure", "abc"); },
                ThrowsMessage<std::invalid_argument>(testing::StrEq("invalid stoi argument")));
}

TEST(DeepAdjusterSettings, StoresItsSixResultsButComparesOnlyTheModel)
{
    Proc::SettingsEffectDeepAdjuster values;
    values.SetBrightness(25);
    values.SetHighlights(-70);
    const auto written = PhotoCore::DeepAdjusterSettings::Create(values);

    const EffectPtr read = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepAdjuster::CLASS_ID);
    auto& held = dynamic_cast<Proc::SettingsEffectDeepAdjuster&>(read->GetEffectSettingsRef());
    held.SetContrast(5);
    held.SetVibrance(5);
    Read(*read, Without(Store(*written), {"Vibrance"}));
    EXPECT_EQ(held.GetBrightness(), 25);
    EXPECT_EQ(held.GetHighlights(), -70);
    EXPECT_EQ(held.GetContrast(), 0);
    EXPECT_EQ(held.GetVibrance(), 5);

    // Only the neural model decides equality.
    EXPECT_EQ(*read, *written);
    held.SetSwapRB(!held.GetSwapRB());
    EXPECT_NE(*read, *written);
}

TEST(NeuralSettings, AddedValuesTakeNoPartInEquality)
{
    Proc::SettingsEffectDeepDenoiser limited;
    limited.SetWidthLimit(2048);
    EXPECT_EQ(*PhotoCore::DeepDenoiserSettings::Create(limited), *PhotoCore::DeepDenoiserSettings::CreateBase());
    limited.SetModelId(Proc::Neural::ModelFileId(7));
    EXPECT_NE(*PhotoCore::DeepDenoiserSettings::Create(limited), *PhotoCore::DeepDenoiserSettings::CreateBase());
}

TEST(NeuralSettings, OverlapsCropAndAngleTakeNoPartInEquality)
{
    const auto restorer = PhotoCore::DeepRestorerExSettings::Create(
        Proc::SettingsEffectDeepRestorerEx(32, 16, Proc::CropInfo(1, 2, 3, 4)));
    EXPECT_EQ(*restorer, *PhotoCore::DeepRestorerExSettings::CreateBase());
    restorer->GetTypedSettings().SetModelId(Proc::Neural::ModelFileId(3));
    EXPECT_NE(*restorer, *PhotoCore::DeepRestorerExSettings::CreateBase());

    Proc::SettingsEffectDeepAligner aligner;
    aligner.SetAngle(5.0);
    EXPECT_EQ(*PhotoCore::DeepAlignerSettings::Create(aligner), *PhotoCore::DeepAlignerSettings::CreateBase());
}

TEST(DeepRestorerSettings, StoresNothingOfItsParameters)
{
    EXPECT_EQ(ChildNames(Store(*PhotoCore::DeepRestorerSettings::CreateBase())), kBaseKeys);
}

TEST(DeepRestorerExSettings, StoresTheOverlapsThenTheWholeCrop)
{
    const auto restorer = PhotoCore::DeepRestorerExSettings::Create(
        Proc::SettingsEffectDeepRestorerEx(32, 16, Proc::CropInfo(1, 2, 3, 4294967295u)));
    const Core::Property node = Store(*restorer);
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"OverlapX", "OverlapY", "LEFT", "RIGHT", "TOP", "BOTTOM"}));
    EXPECT_EQ(Integer(node["OverlapX"]), 32);
    EXPECT_EQ(Integer(node["OverlapY"]), 16);
    EXPECT_EQ(Integer(node["LEFT"]), 1);
    EXPECT_EQ(Integer(node["RIGHT"]), 2);
    EXPECT_EQ(Integer(node["TOP"]), 3);
    EXPECT_EQ(Integer(node["BOTTOM"]), 4294967295);

    const EffectPtr read = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectDeepRestorerEx::CLASS_ID);
    Read(*read, node);
    const auto& held = dynamic_cast<const Proc::SettingsEffectDeepRestorerEx&>(read->GetEffectSettings());
    EXPECT_EQ(held.GetOverlapX(), 32);
    EXPECT_EQ(held.GetOverlapY(), 16);
    EXPECT_EQ(held.GetCropInfo(), Proc::CropInfo(1, 2, 3, 4294967295u));

    // Edges missing from the stored form are 0; a missing overlap keeps its
    // value.
    Core::Property partial("effect");
    partial.SetChild("OverlapX", int64_t(8));
    const auto other = PhotoCore::DeepRestorerExSettings::Create(
        Proc::SettingsEffectDeepRestorerEx(1, 16, Proc::CropInfo(5, 6, 7, 8)));
    Read(*other, partial);
    EXPECT_EQ(other->GetTypedSettings().GetOverlapX(), 8);
    EXPECT_EQ(other->GetTypedSettings().GetOverlapY(), 16);
    EXPECT_EQ(other->GetTypedSettings().GetCropInfo(), Proc::CropInfo(0, 0, 0, 0));

    // The crop is no property.
    EXPECT_EQ(Meta(Proc::SettingsEffectDeepRestorerEx::CLASS_ID)->GetPropertyType("LEFT"), 1);
}

// Colour members and the dream style.

TEST(ColorReduceSettings, StoresItsDefaultsAndComparesThresholdsWithinTheTolerance)
{
    const Core::Property node = Store(*PhotoCore::ColorReduceSettings::CreateBase());
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"ReducedColor", "Threshold"}));
    EXPECT_EQ(Integer(node["ReducedColor"]), 0);
    EXPECT_DOUBLE_EQ(Core::GetValue<double>(node["Threshold"]), 1.2);

    Proc::SettingsEffectColorReduce near;
    near.SetThreshold(1.200005);
    EXPECT_EQ(*PhotoCore::ColorReduceSettings::Create(near), *PhotoCore::ColorReduceSettings::CreateBase());
    near.SetThreshold(1.2001);
    EXPECT_NE(*PhotoCore::ColorReduceSettings::Create(near), *PhotoCore::ColorReduceSettings::CreateBase());
}

TEST(DreamscopeSettings, TheModelNameIsTextThatNumbersReadFromItsStart)
{
    const auto meta = Meta(Proc::SettingsEffectDreamscope::CLASS_ID);
    const EffectPtr dream = PhotoCore::DreamscopeSettings::CreateBase();
    Proc::Settings& parameters = dream->GetEffectSettingsRef();
    EXPECT_EQ(meta->GetPropertyType("ModelName"), 14);
    meta->SetString(parameters, "ModelName", "12.5abc");
    EXPECT_EQ(meta->GetDouble(parameters, "ModelName"), 12.5);
    EXPECT_EQ(meta->GetInt(parameters, "ModelName"), 12);
    meta->SetString(parameters, "DenoiseBlurRadius", "12.5abc");
    EXPECT_EQ(meta->GetDouble(parameters, "DenoiseBlurRadius"), 12.5);

    // The suffix is not stored: reading keeps the one held.
    const Core::Property node = Store(*dream);
    EXPECT_EQ(node["ModelName"].GetString(), "12.5abc");
    const auto read = PhotoCore::DreamscopeSettings::CreateBase();
    dynamic_cast<Proc::SettingsEffectDreamscope&>(read->GetEffectSettingsRef()).SetModelSuffix(".onnx");
    Read(*read, node);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectDreamscope&>(read->GetEffectSettings()).GetModelSuffix(), ".onnx");
    EXPECT_EQ(*read, *dream);
}

TEST(ColorspaceConverterSettings, ReadingReplacesTheFormatsAndKeepsThemWhenTheListIsMissing)
{
    Proc::SettingsColorspaceConverter parameters({PIX_FMT_BGRA, PixFmt(-1)}, true);
    parameters.SetPadColor(1, 2, 3);
    const Core::Property node = Store(*PhotoCore::ColorspaceConverterSettings::Create(parameters));
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"HAS_ALPHA", "R", "G", "B", "FORMATS"}));
    EXPECT_EQ(Integer(node["FORMATS"][1]["FORMAT"]), -1);

    const auto read =
        PhotoCore::ColorspaceConverterSettings::Create(Proc::SettingsColorspaceConverter(PIX_FMT_GRAY8, false));
    Read(*read, node);
    Read(*read, node);
    EXPECT_EQ(read->GetTypedSettings().pixFmts, (std::vector<PixFmt>{PIX_FMT_BGRA, PixFmt(-1)}));
    EXPECT_EQ(read->GetTypedSettings().padColor, (std::array<uint8_t, 3>{{1, 2, 3}}));
    EXPECT_TRUE(read->GetTypedSettings().hasAlpha);

    const auto kept =
        PhotoCore::ColorspaceConverterSettings::Create(Proc::SettingsColorspaceConverter(PIX_FMT_GRAY8, false));
    kept->GetTypedSettings().SetPadColor(9, 9, 9);
    Read(*kept, Without(node, {"FORMATS", "R"}));
    EXPECT_EQ(kept->GetTypedSettings().pixFmts, std::vector<PixFmt>{PIX_FMT_GRAY8});
    EXPECT_EQ(kept->GetTypedSettings().padColor, (std::array<uint8_t, 3>{{9, 2, 3}}));
}

// Additive members.

TEST(CropSettings, AddTakesTheOtherOriginFromThisOneAndItsSize)
{
    const auto crop = PhotoCore::CropSettings::Create(Proc::SettingsEffectCrop(5, 5, 300, 200));
    const EffectPtr effect = crop;
    effect->Add(*PhotoCore::CropSettings::Create(Proc::SettingsEffectCrop(10, 20, 100, 50)));
    EXPECT_EQ(crop->GetTypedSettings(), Proc::SettingsEffectCrop(15, 25, 100, 50));

    const EffectPtr wrapping = PhotoCore::CropSettings::Create(Proc::SettingsEffectCrop(4294967295u, 0, 1, 1));
    wrapping->Add(*PhotoCore::CropSettings::Create(Proc::SettingsEffectCrop(1, 0, 1, 1)));
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectCrop&>(wrapping->GetEffectSettings()).GetX(), 0u);

    EXPECT_THROW(effect->Add(*PhotoCore::FlipSettings::CreateBase()), std::bad_cast);
    EXPECT_EQ(crop->GetTypedSettings(), Proc::SettingsEffectCrop(15, 25, 100, 50));

    const auto meta = Meta(Proc::SettingsEffectCrop::CLASS_ID);
    meta->SetInt(crop->GetEffectSettingsRef(), "X", -1);
    EXPECT_EQ(crop->GetTypedSettings().GetX(), 4294967295u);
}

struct FlipRow
{
    const char* name;
    Proc::SettingsEffectFlip first;
    Proc::SettingsEffectFlip added;
    Proc::SettingsEffectFlip sum;
};

class FlipAdd : public testing::TestWithParam<FlipRow>
{};

TEST_P(FlipAdd, EachFlagIsTheExclusiveOrOfBoth)
{
    const auto flip = PhotoCore::FlipSettings::Create(GetParam().first);
    static_cast<IEffectSettings&>(*flip).Add(*PhotoCore::FlipSettings::Create(GetParam().added));
    EXPECT_EQ(flip->GetTypedSettings(), GetParam().sum);
    const IEffectSettings& effect = *flip;
    EXPECT_TRUE(effect.IsAdditive());
    EXPECT_FALSE(effect.IsEmpty());
}

const Proc::SettingsEffectFlip kNone(false, false);
const Proc::SettingsEffectFlip kH(true, false);
const Proc::SettingsEffectFlip kV(false, true);
const Proc::SettingsEffectFlip kBoth(true, true);

INSTANTIATE_TEST_SUITE_P(PhotoCore, FlipAdd,
                         testing::Values(FlipRow{"HorizontalTwiceCancels", kH, kH, kNone},
                                         FlipRow{"HorizontalAndVerticalAddUp", kH, kV, kBoth},
                                         FlipRow{"VerticalAgainLeavesHorizontal", kBoth, kV, kH},
                                         FlipRow{"NoFlagChangesNothing", kV, kNone, kV}),
                         Orvane::Testing::RowName());

// Packages of effects.

PhotoCore::SettingsEffectMaskBlender Blender()
{
    PhotoCore::SettingsEffectMaskBlender blender;
    blender.SetForegroundEffects({PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(2, 0.5))});
    blender.SetBackgroundEffects({PhotoCore::SepiaSettings::CreateBase(), PhotoCore::FishEyeSettings::CreateBase()});
    blender.SetBlendingStrength(77);
    blender.SetUseExternalMask(true);
    return blender;
}

TEST(EffectsPackageWithBrushSettings, SwapFlagAndBackgroundIndexTakeNoPartInEquality)
{
    PhotoCore::SettingsEffectMaskBlender other = Blender();
    other.SetSwapFramesIfMaskFound(true);
    other.SetBackgroundFrameIndex(3);
    EXPECT_EQ(*PhotoCore::EffectsPackageWithBrushSettings::Create(Blender()),
              *PhotoCore::EffectsPackageWithBrushSettings::Create(other));
    other.SetBlendingStrength(78);
    EXPECT_NE(*PhotoCore::EffectsPackageWithBrushSettings::Create(Blender()),
              *PhotoCore::EffectsPackageWithBrushSettings::Create(other));
}

TEST(EffectsPackageWithBrushSettings, StoresItsAlphaAsAShapeMaskEffect)
{
    const Core::Property node = Store(*PhotoCore::EffectsPackageWithBrushSettings::Create(Blender()));
    EXPECT_EQ(ChildNames(node),
              BaseKeysAnd({"MASK", "USE_EXTERNAL_MASK", "OPTIMIZATION", "BLENDING_STRENGTH", "SWAP_FRAMES_IF_MASK",
                           "BACKGROUND_INDEX", "FOREGROUND_EFFECTS", "BACKGROUND_EFFECTS"}));
    EXPECT_EQ(node["MASK"]["name"].GetString(), "EFFECT_SHAPE_MASK");
    EXPECT_EQ(ChildNames(node["MASK"]["data"]),
              BaseKeysAnd({"Background", "BackgroundTilt", "Foreground", "ForegroundTilt", "Height", "RotationAngle",
                           "Shape", "Threshold", "ThresholdMode", "Width", "X", "Y"}));
    EXPECT_EQ(Integer(node["MASK"]["data"]["Background"]), 255);
    EXPECT_EQ(Integer(node["BACKGROUND_INDEX"]), 0xFFFFFFFF);
}

TEST(EffectsPackageWithBrushSettings, AMissingListReadsEmptyAndMissingScalarsKeepTheirValues)
{
    const Core::Property node = Store(*PhotoCore::EffectsPackageWithBrushSettings::Create(Blender()));
    PhotoCore::SettingsEffectMaskBlender held = Blender();
    held.SetSwapFramesIfMaskFound(true);
    Proc::SettingsEffectShapeMask alpha;
    alpha.SetX(0.75);
    held.SetAlpha(alpha);
    const auto read = PhotoCore::EffectsPackageWithBrushSettings::Create(held);
    Read(*read, Without(node, {"FOREGROUND_EFFECTS", "MASK", "SWAP_FRAMES_IF_MASK"}));
    EXPECT_TRUE(read->GetTypedSettings().GetForegroundEffects().empty());
    EXPECT_EQ(read->GetTypedSettings().GetBackgroundEffects().size(), 2u);
    EXPECT_TRUE(read->GetTypedSettings().GetSwapFramesIfMaskFound());
    EXPECT_EQ(read->GetTypedSettings().GetAlpha(), alpha);
}

EffectPtr NestedPackages(int count)
{
    EffectPtr inner = PhotoCore::SepiaSettings::CreateBase();
    for (int i = 0; i < count; ++i) {
        PhotoCore::SettingsEffectMaskBlender blender;
        blender.SetForegroundEffects({inner});
        inner = PhotoCore::EffectsPackageWithBrushSettings::Create(blender);
    }
    return inner;
}

TEST(EffectsPackageWithBrushSettings, PackagesNestedTooDeepAreRefused)
{
    const EffectPtr deepest = NestedPackages(PhotoCore::EffectSettings::MAX_LIST_NESTING);
    const EffectPtr read = PhotoCore::EffectsPackageWithBrushSettings::CreateBase();
    Read(*read, Store(*deepest));
    EXPECT_EQ(*read, *deepest);

    // The list that failed keeps what it held.
    const auto kept = PhotoCore::EffectsPackageWithBrushSettings::Create(Blender());
    EXPECT_THROW(Read(*kept, Store(*NestedPackages(PhotoCore::EffectSettings::MAX_LIST_NESTING + 1))),
                 PhotoCore::PhotoCoreException);
    EXPECT_TRUE(
        IEffectSettings::Equal(kept->GetTypedSettings().GetForegroundEffects(), Blender().GetForegroundEffects()));
}

PhotoCore::SettingsEffectFacePackage Package(uint64_t currentFace)
{
    const Proc::Face face(Proc::Face::Outline(Proc::Face::FaceItemBase({{1, 2}, {3, 4}})), {}, {}, {}, {},
                          {{0, 0}, {9, 9}});
    return PhotoCore::SettingsEffectFacePackage(currentFace, {{face, PhotoCore::SepiaSettings::CreateBase()},
                                                              {Proc::Face(), PhotoCore::FlipSettings::CreateBase()}});
}

TEST(FacePackageSettings, StoresTheLow32BitsOfTheCurrentFace)
{
    const Core::Property node = Store(*PhotoCore::FacePackageSettings::Create(Package((uint64_t(1) << 32) + 3)));
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"CURRENT_INDEX", "FACE_EFFECTS"}));
    EXPECT_EQ(Integer(node["CURRENT_INDEX"]), 3);
    EXPECT_EQ(ChildNames(node["FACE_EFFECTS"][0]), (std::vector<std::string>{"FACE", "keyEffectItem"}));

    const auto read = PhotoCore::FacePackageSettings::CreateBase();
    Read(*read, node);
    EXPECT_EQ(*read, *PhotoCore::FacePackageSettings::Create(Package(3)));
}

struct PackageEqualityRow
{
    const char* name;
    PhotoCore::SettingsEffectFacePackage a;
    PhotoCore::SettingsEffectFacePackage b;
    bool equal;
};

class FacePackageEquality : public testing::TestWithParam<PackageEqualityRow>
{};

TEST_P(FacePackageEquality, ComparesTheCurrentFaceThenItemByItem)
{
    EXPECT_EQ(GetParam().a == GetParam().b, GetParam().equal);
    EXPECT_EQ(GetParam().b == GetParam().a, GetParam().equal);
}

const Proc::Face kFace(Proc::Face::Outline(Proc::Face::FaceItemBase({{5, 5}})), {}, {}, {}, {}, {});

PhotoCore::SettingsEffectFacePackage::FaceItems Items(std::vector<EffectPtr> effects)
{
    PhotoCore::SettingsEffectFacePackage::FaceItems items;
    for (const EffectPtr& effect : effects)
        items.emplace_back(kFace, effect);
    return items;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, FacePackageEquality,
    testing::Values(
        PackageEqualityRow{"Defaults", PhotoCore::SettingsEffectFacePackage(), PhotoCore::SettingsEffectFacePackage(),
                           true},
        PackageEqualityRow{"OtherCurrentFace", PhotoCore::SettingsEffectFacePackage(0, Items({nullptr})),
                           PhotoCore::SettingsEffectFacePackage(1, Items({nullptr})), false},
        PackageEqualityRow{"CurrentFaceBeyondTheItems", PhotoCore::SettingsEffectFacePackage(7, Items({nullptr})),
                           PhotoCore::SettingsEffectFacePackage(7, Items({nullptr})), true},
        PackageEqualityRow{"OneItemMore",
                           PhotoCore::SettingsEffectFacePackage(0, Items({PhotoCore::SepiaSettings::CreateBase()})),
                           PhotoCore::SettingsEffectFacePackage(0, Items({PhotoCore::SepiaSettings::CreateBase(),
                                                                          PhotoCore::SepiaSettings::CreateBase()})),
                           false},
        PackageEqualityRow{"NullAgainstAnEffect", PhotoCore::SettingsEffectFacePackage(0, Items({nullptr})),
                           PhotoCore::SettingsEffectFacePackage(0, Items({PhotoCore::SepiaSettings::CreateBase()})),
                           false},
        PackageEqualityRow{"OtherEffect",
                           PhotoCore::SettingsEffectFacePackage(0, Items({PhotoCore::SepiaSettings::CreateBase()})),
                           PhotoCore::SettingsEffectFacePackage(0, Items({PhotoCore::FlipSettings::CreateBase()})),
                           false},
        PackageEqualityRow{"OtherFace", PhotoCore::SettingsEffectFacePackage(0, Items({nullptr})),
                           PhotoCore::SettingsEffectFacePackage(0, {{Proc::Face(), nullptr}}), false}),
    Orvane::Testing::RowName());

EffectPtr NestedFacePackages(int count)
{
    EffectPtr inner = PhotoCore::SepiaSettings::CreateBase();
    for (int i = 0; i < count; ++i)
        inner = PhotoCore::FacePackageSettings::Create(PhotoCore::SettingsEffectFacePackage(0, Items({inner})));
    return inner;
}

TEST(FacePackageSettings, PackagesNestedTooDeepAreRefused)
{
    const EffectPtr deepest = NestedFacePackages(PhotoCore::EffectSettings::MAX_LIST_NESTING);
    const EffectPtr read = PhotoCore::FacePackageSettings::CreateBase();
    Read(*read, Store(*deepest));
    EXPECT_EQ(*read, *deepest);
    EXPECT_THROW(Read(*read, Store(*NestedFacePackages(PhotoCore::EffectSettings::MAX_LIST_NESTING + 1))),
                 PhotoCore::PhotoCoreException);
}

TEST(FacePackageSettings, ThePackageWithoutItemsIsEmptyButItsWrapperIsNot)
{
    const EffectPtr wrapper = PhotoCore::FacePackageSettings::Create(PhotoCore::SettingsEffectFacePackage(5));
    EXPECT_TRUE(wrapper->GetEffectSettings().IsEmpty());
    EXPECT_FALSE(wrapper->IsEmpty());
    EXPECT_FALSE(Package(0).IsEmpty());
}

TEST(SettingsEffectFacePackage, CopiesHoldTheirOwnEffects)
{
    const PhotoCore::SettingsEffectFacePackage source = Package(1);
    PhotoCore::SettingsEffectFacePackage assigned;
    assigned = source;
    const auto wrapper = PhotoCore::FacePackageSettings::Create(source);
    const EffectPtr clone = wrapper->Clone();
    const PhotoCore::SettingsEffectFacePackage copied(source);
    for (const PhotoCore::SettingsEffectFacePackage* copy : std::vector<const PhotoCore::SettingsEffectFacePackage*>{
             &copied, &assigned, &wrapper->GetTypedSettings(),
             &dynamic_cast<const PhotoCore::SettingsEffectFacePackage&>(clone->GetEffectSettings())}) {
        EXPECT_EQ(*copy, source);
        for (size_t i = 0; i < source.GetFaces().size(); ++i) {
            EXPECT_NE(copy->GetFaces()[i].effect, source.GetFaces()[i].effect);
            EXPECT_EQ(*copy->GetFaces()[i].effect, *source.GetFaces()[i].effect);
        }
    }
}

TEST(FacePackageSettings, AnUnknownEffectFailsTheReadAndKeepsTheItems)
{
    Core::Property node = Store(*PhotoCore::FacePackageSettings::Create(Package(0)));
    node["FACE_EFFECTS"][1]["keyEffectItem"]["name"].SetValue("EFFECT_UNHEARD_OF");
    const auto read = PhotoCore::FacePackageSettings::Create(Package(1));
    try {
        Read(*read, node);
        ADD_FAILURE() << "read an unknown effect";
    } catch (const PhotoCore::PhotoCoreException& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        ASSERT_TRUE(description);
        EXPECT_EQ(*description, "Unknown Effect Setting type (EFFECT_UNHEARD_OF)!");
    }
    EXPECT_EQ(read->GetTypedSettings().GetCurrentFace(), 0u);
    EXPECT_EQ(read->GetTypedSettings().GetFaces().size(), 2u);
}

TEST(FacePackageSettings, ANullEffectIsLeftOutAndReadsBackNull)
{
    const auto package =
        PhotoCore::FacePackageSettings::Create(PhotoCore::SettingsEffectFacePackage(0, {{Proc::Face(), nullptr}}));
    const Core::Property node = Store(*package);
    EXPECT_EQ(ChildNames(node["FACE_EFFECTS"][0]), std::vector<std::string>{"FACE"});
    const auto read = PhotoCore::FacePackageSettings::Create(Package(0));
    Read(*read, node);
    EXPECT_EQ(*read, *package);
}

// Gradients and faces.

Proc::SettingsEffectGradient::GradientMap Stops(const IEffectSettings& effect)
{
    return dynamic_cast<const Proc::SettingsEffectGradient&>(effect.GetEffectSettings()).GetGradient();
}

TEST(GradientSettings, ReadingRestoresTheStoredStops)
{
    const Proc::SettingsEffectGradient::GradientMap stops{{0, Proc::Color::Black()}, {255, Proc::Color::White()}};
    const EffectPtr written = PhotoCore::GradientSettings::Create(Proc::SettingsEffectGradient(stops));
    const Core::Property node = Store(*written);
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"GRADIENTS"}));
    EXPECT_EQ(Integer(node["GRADIENTS"][0]["KEY"]), 0);

    const EffectPtr read = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectGradient::CLASS_ID);
    Read(*read, node);
    EXPECT_EQ(*read, *written);
    Read(*read, node);
    EXPECT_EQ(Stops(*read), stops);

    // The stored colour wins over the one held at the same position.
    const EffectPtr held = PhotoCore::GradientSettings::Create(
        Proc::SettingsEffectGradient(Proc::SettingsEffectGradient::Stop{255, Proc::Color(1, 2, 3)}));
    Read(*held, node);
    EXPECT_EQ(Stops(*held), stops);

    Read(*held, Without(node, {"GRADIENTS"}));
    EXPECT_TRUE(Stops(*held).empty());
}

TEST(GradientSettings, AStopReadsItsPositionsLowByteAndDefaultsToOpaqueBlack)
{
    const EffectPtr written = PhotoCore::GradientSettings::Create(
        Proc::SettingsEffectGradient(Proc::SettingsEffectGradient::Stop{7, Proc::Color(1, 2, 3, 4)}));
    Core::Property node = Store(*written);
    Core::Property& stop = node["GRADIENTS"][0];
    stop = Without(stop, {"COLOR"});
    stop["KEY"].SetValue(int64_t(300));
    const EffectPtr read = PhotoCore::GradientSettings::CreateBase();
    Read(*read, node);
    EXPECT_EQ(Stops(*read), (Proc::SettingsEffectGradient::GradientMap{{44, Proc::Color(0, 0, 0, 255)}}));
}

TEST(EyeExtendingSettings, AnEmptyEyeListGivesEyesWithoutPointsOrPupils)
{
    Proc::SettingsEffectEyeExtending parameters(
        Proc::Face::Eyes(Proc::Face::Eye(Proc::Face::FaceItemBase({{10, 20}, {30, 40}}), Proc::Face::Pupil(20, 30)),
                         Proc::Face::Eye(Proc::Face::FaceItemBase({{1, 1}}), Proc::Face::Pupil(2, 2))));
    const auto eyes = PhotoCore::EyeExtendingSettings::Create(parameters);
    Core::Property node = Store(*eyes);
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"Strength", "EYES"}));

    Read(*eyes, Without(node, {"EYES"}));
    EXPECT_EQ(eyes->GetTypedSettings(), parameters);

    node["EYES"].Clear();
    Read(*eyes, node);
    const Proc::Face::Eyes& read = eyes->GetTypedSettings().GetEyes();
    for (const Proc::Face::Eye* eye : {&read.GetLeft(), &read.GetRight()}) {
        EXPECT_TRUE(eye->GetContour().GetContour().empty());
        EXPECT_EQ(eye->GetPupil().GetPoint(), Proc::Face::Point(-1, -1));
    }
}

TEST(FaceThinningSettings, WithoutTheOutlineChildReadingKeepsTheOutline)
{
    const Proc::Face::Outline outline(Proc::Face::FaceItemBase({{1, 1}, {5, 8}, {9, 1}}));
    const auto thinning = PhotoCore::FaceThinningSettings::Create(Proc::SettingsEffectFaceThinning(outline));
    Core::Property node = Store(*PhotoCore::FaceThinningSettings::CreateBase());
    EXPECT_EQ(ChildNames(node), BaseKeysAnd({"Strength", "FACE_OUTLINE"}));
    node["Strength"].SetValue(0.5);
    Read(*thinning, Without(node, {"FACE_OUTLINE"}));
    EXPECT_EQ(thinning->GetTypedSettings().GetFaceOutline().GetContour(), outline.GetContour());
    EXPECT_EQ(thinning->GetTypedSettings().GetStrength(), 0.5);
}

struct EmptinessRow
{
    const char* name;
    std::function<EffectPtr()> create;
    bool empty;
};

class Emptiness : public testing::TestWithParam<EmptinessRow>
{};

TEST_P(Emptiness, IsTheMembersOwn)
{
    EXPECT_EQ(GetParam().create()->IsEmpty(), GetParam().empty);
}

template <class X, class P>
std::function<EffectPtr()> WithStrength(decltype(std::declval<P>().GetStrength()) strength)
{
    return [strength] {
        P parameters;
        parameters.SetStrength(strength);
        return X::Create(parameters);
    };
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, Emptiness,
    testing::Values(
        EmptinessRow{"DetailsAtZero",
                     WithStrength<PhotoCore::DetailsEnhanceSettings, Proc::SettingsEffectDetailsEnhance>(0), true},
        EmptinessRow{"DetailsAtOne",
                     WithStrength<PhotoCore::DetailsEnhanceSettings, Proc::SettingsEffectDetailsEnhance>(1), false},
        EmptinessRow{"DetailsAtMinusOne",
                     WithStrength<PhotoCore::DetailsEnhanceSettings, Proc::SettingsEffectDetailsEnhance>(-1), false},
        EmptinessRow{"DetailsExAtZero",
                     WithStrength<PhotoCore::DetailsEnhanceExSettings, Proc::SettingsEffectDetailsEnhanceEx>(0.0),
                     false},
        EmptinessRow{"FaceThinningAtZero",
                     WithStrength<PhotoCore::FaceThinningSettings, Proc::SettingsEffectFaceThinning>(0.0), false},
        EmptinessRow{"ColoredGlassWithoutAlpha", &PhotoCore::ColoredGlassSettings::CreateBase, false},
        EmptinessRow{"PackageAtFullStrength",
                     [] {
                         PhotoCore::SettingsEffectMaskBlender blender = Blender();
                         blender.SetBlendingStrength(255);
                         return PhotoCore::EffectsPackageWithBrushSettings::Create(blender);
                     },
                     true}),
    Orvane::Testing::RowName());

TEST(ShapeMaskSettings, ALevelSetAbove255KeepsItsLowByte)
{
    const auto mask = PhotoCore::ShapeMaskSettings::CreateBase();
    Meta(Proc::SettingsEffectShapeMask::CLASS_ID)->SetInt(mask->GetEffectSettingsRef(), "Foreground", 300);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectShapeMask&>(mask->GetEffectSettings()).GetForeground(), 44);
}

} // namespace
