// Members from the halftone on with forms or rules of their own: the resize,
// the turn, the texture, the tilt-shift, the vignette, the sketch, the tile
// grid and the cut, and the reflection rules that show in their parameters.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/HistogramSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ImplodeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InpaintSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InverseDiffusionSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PixelateSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RemoveBackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RotateSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SketchSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TextureSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TiltShiftSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TransposeSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VignetteSettings.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "ConfBridge/ImplNames.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include "TestSupport/Basics/RowName.h"
#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using Testing::ChildNames;
using Testing::Without;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;
using Names = std::vector<std::string>;

namespace {

void Write(const IEffectSettings& effect, Core::Property& node)
{
    effect.Serialize(PhotoUtil::SerializerProperty::Create(node));
}

void ReadOwnForm(IEffectSettings& effect, const Core::Property& node)
{
    Core::Property copy = node;
    effect.Deserialize(PhotoUtil::SerializerProperty::Create(copy));
}

std::shared_ptr<Reflection::IMetaClass> OwnFormMeta(const std::string& classId)
{
    return PhotoCore::GetReflectionContainer()->FindMetaClass(classId);
}

std::string Description(const PhotoCore::PhotoCoreException& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

/// An effect of the class, read from a node that holds only the EffectSettings
/// part, with the implementation name and the apply mode given.
EffectPtr WithBasePart(const std::string& classId, const std::string& implName, int applyMode)
{
    const EffectPtr effect = IEffectSettings::CreateEffectSettings(classId);
    Core::Property base("base");
    effect->HelperSetting().SetApplyMode(applyMode);
    Write(*effect, base);
    base.SetChild("implName", implName);
    const EffectPtr named = IEffectSettings::CreateEffectSettings(classId);
    ReadOwnForm(*named, base);
    return named;
}

// Reflection rules that show in the members' parameters.

TEST(HistogramSettings, SizesSetByNameBecomeEvenAndTextIsASigned32BitNumber)
{
    const EffectPtr histogram = PhotoCore::HistogramSettings::CreateBase();
    const auto meta = OwnFormMeta(Proc::SettingsEffectHistogram::CLASS_ID);
    Proc::Settings& parameters = histogram->GetEffectSettingsRef();
    meta->SetInt(parameters, "Width", 255);
    EXPECT_EQ(meta->GetInt(parameters, "Width"), 256);
    meta->SetString(parameters, "Width", "-1");
    EXPECT_EQ(meta->GetInt(parameters, "Width"), 0);
    try {
        meta->SetString(parameters, "Width", "3000000000");
        ADD_FAILURE() << "3000000000 was taken";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "stoi argument out of range");
    }
    EXPECT_EQ(meta->GetInt(parameters, "Width"), 0);
    EXPECT_EQ(meta->GetString(parameters, "Flags"), "-1");
}

struct ToleranceRow
{
    const char* name;
    std::function<EffectPtr(double)> make;
    double a;
    double b;
    bool equal;
};

class ToleranceOfMembers : public testing::TestWithParam<ToleranceRow>
{};

TEST_P(ToleranceOfMembers, ComparesWithinTheParametersTolerance)
{
    const ToleranceRow& row = GetParam();
    EXPECT_EQ(*row.make(row.a) == *row.make(row.b), row.equal);
    EXPECT_EQ(*row.make(row.b) == *row.make(row.a), row.equal);
}

EffectPtr Implode(double strength)
{
    return PhotoCore::ImplodeSettings::Create(Proc::SettingsEffectImplode(strength));
}

EffectPtr Inpaint(double lookup)
{
    Proc::SettingsEffectInpaint parameters;
    parameters.SetLookupSize(lookup);
    return PhotoCore::InpaintSettings::Create(parameters);
}

// The implode's bounds are inclusive, the inpaint's exclusive.
INSTANTIATE_TEST_SUITE_P(PhotoCore, ToleranceOfMembers,
                         testing::Values(ToleranceRow{"ImplodeAtTheTolerance", &Implode, 0.0, 0.00001, true},
                                         ToleranceRow{"ImplodeBeyond", &Implode, 0.5, 0.50002, false},
                                         ToleranceRow{"InpaintAtTheTolerance", &Inpaint, 0.0, 0.00001, false},
                                         ToleranceRow{"InpaintWithin", &Inpaint, 0.0, 0.000005, true}),
                         Testing::RowName());

TEST(ImplodeSettings, IsNeverEmpty)
{
    EXPECT_FALSE(Implode(0.0)->IsEmpty());
    EXPECT_TRUE(Implode(0.0)->GetEffectSettings().IsEmpty());
}

TEST(InverseDiffusionSettings, IsEmptyWhileTheAmplitudeIsWithinTheTolerance)
{
    const auto diffusion = [](double amplitude) -> EffectPtr {
        return PhotoCore::InverseDiffusionSettings::Create(Proc::SettingsEffectInverseDiffusion(amplitude));
    };
    for (const double amplitude : {0.0, 1e-5, -1e-5})
        EXPECT_TRUE(diffusion(amplitude)->IsEmpty()) << amplitude;
    EXPECT_FALSE(diffusion(2e-5)->IsEmpty());
}

TEST(PixelateSettings, ANewOneReadsItsDefaultsByName)
{
    const EffectPtr pixelate = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectPixelate::CLASS_ID);
    const auto meta = OwnFormMeta(Proc::SettingsEffectPixelate::CLASS_ID);
    EXPECT_EQ(meta->GetDouble(pixelate->GetEffectSettings(), "Strength"), 0.0);
    EXPECT_EQ(meta->GetInt(pixelate->GetEffectSettings(), "MethodDownscale"), 1);
    EXPECT_EQ(meta->GetInt(pixelate->GetEffectSettings(), "MethodUpscale"), 4);
    EXPECT_FALSE(pixelate->IsEmpty());
}

TEST(RotateSettings, StoresItsSixPropertiesInNameOrder)
{
    Core::Property node("rotate");
    Write(*PhotoCore::RotateSettings::CreateBase(), node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "Angle", "Bilinear", "Color", "Height",
                                       "OutputSizeMode", "Width"}));
    EXPECT_THROW(OwnFormMeta(Proc::SettingsEffectRotate::CLASS_ID)
                     ->GetInt(PhotoCore::RotateSettings::CreateBase()->GetEffectSettings(), "Bilinear "),
                 std::invalid_argument);
}

TEST(RemoveBackgroundSettings, TakesAnyNumberOfInputsAndKeepsWhatANodeLacks)
{
    const EffectPtr removal = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectRemoveBackground::CLASS_ID);
    EXPECT_EQ(removal->GetInputType(), IEffectSettings::VAR_INPUTS);

    Proc::SettingsEffectRemoveBackground parameters;
    parameters.SetSmooth(4);
    parameters.SetScaleY(0.25);
    Core::Property node("removal");
    Write(*PhotoCore::RemoveBackgroundSettings::Create(parameters), node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "AdaptValue", "Morph", "PositionX",
                                       "PositionY", "ScaleX", "ScaleY", "Smooth"}));
    ReadOwnForm(*removal, Without(node, {"ScaleY"}));
    const auto& read = dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(removal->GetEffectSettings());
    EXPECT_EQ(read.GetSmooth(), 4);
    EXPECT_EQ(read.GetScaleY(), 1.0);
}

// The sketch.

TEST(SketchSettings, StoresItsColourThenItsPartsAsChildren)
{
    Proc::SettingsEffectSketch parameters;
    parameters.GetNoiseSettings().SetSeed(77);
    const EffectPtr sketch = PhotoCore::SketchSettings::Create(parameters);
    Core::Property node("sketch");
    Write(*sketch, node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "Color", "NOISE", "MOTION", "CHARCOAL"}));
    EXPECT_EQ(node["NOISE"]["name"].GetString(), Proc::SettingsEffectNoiseVideo::CLASS_ID);
    EXPECT_EQ(Core::GetValue<int64_t>(node["NOISE"]["data"]["Seed"]), 77);
}

TEST(SketchSettings, APartWithoutItsChildKeepsItsValues)
{
    Proc::SettingsEffectSketch stored;
    stored.GetNoiseSettings().SetStrength(5);
    stored.GetMotionSettings().SetAngle(10.0);
    stored.GetCharcoalSettings().SetRadius(9);
    Core::Property node("sketch");
    Write(*PhotoCore::SketchSettings::Create(stored), node);

    Proc::SettingsEffectSketch held;
    held.GetMotionSettings().SetAngle(45.0);
    held.GetComposeSettings().SetOperator(Proc::SettingsEffectCompose::Operator(3));
    const boost::intrusive_ptr<PhotoCore::SketchSettings> sketch = PhotoCore::SketchSettings::Create(held);
    ReadOwnForm(*sketch, Without(node, {"MOTION"}));
    EXPECT_EQ(sketch->GetTypedSettings().GetNoiseSettings().GetStrength(), 5);
    EXPECT_EQ(sketch->GetTypedSettings().GetCharcoalSettings().GetRadius(), 9);
    EXPECT_EQ(sketch->GetTypedSettings().GetMotionSettings().GetAngle(), 45.0);
    EXPECT_EQ(sketch->GetTypedSettings().GetComposeSettings().GetOperator(), Proc::SettingsEffectCompose::Operator(3));
}

// The resize.

TEST(ResizeSettings, ANewOneStoresNoResolutionAndPixels)
{
    Core::Property node("resize");
    Write(*PhotoCore::ResizeSettings::CreateBase(), node);
    EXPECT_EQ(Core::GetValue<double>(node["resolution"]), -1.0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["UOM"]), 0);
    EXPECT_FALSE(node.ChildExists("scaleFactor"));
    EXPECT_FALSE(node.ChildExists("resizeMode"));
}

TEST(ResizeSettings, ReadsTheLeftAndTopCropsEven)
{
    Core::Property node("resize");
    Write(*PhotoCore::ResizeSettings::CreateBase(), node);
    node.SetChild("cropLeft", 5);
    node.SetChild("cropTop", 7);
    node.SetChild("cropRight", 5);
    node.SetChild("cropBottom", 7);
    const boost::intrusive_ptr<PhotoCore::ResizeSettings> resize =
        PhotoCore::ResizeSettings::Create(Proc::SettingsResizer());
    ReadOwnForm(*resize, node);
    EXPECT_EQ(resize->GetTypedSettings().cropLeft, 4u);
    EXPECT_EQ(resize->GetTypedSettings().cropTop, 6u);
    EXPECT_EQ(resize->GetTypedSettings().cropRight, 5u);
    EXPECT_EQ(resize->GetTypedSettings().cropBottom, 7u);
}

TEST(ResizeSettings, ACustomFrameWithoutAspectIsRefused)
{
    Proc::SettingsResizer parameters;
    parameters.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(640, 480));
    const boost::intrusive_ptr<PhotoCore::ResizeSettings> resize = PhotoCore::ResizeSettings::Create(parameters);
    resize->SetResolution(300.0);
    resize->SetUOM(PhotoCore::ResizeSettings::Inches);
    Core::Property node("resize");
    Write(*resize, node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "frameSize", "resizeMode", "width",
                                       "height", "pixel_aspect_x", "pixel_aspect_y", "resizeMethod", "cropTop",
                                       "cropBottom", "cropLeft", "cropRight", "frameSizeMaxWidth", "frameSizeMaxHeight",
                                       "ODD_WIDTH_ALLOWED", "ODD_HEIGHT_ALLOWED", "resolution", "UOM"}));
    node.SetChild("pixel_aspect_x", 0);
    node.SetChild("cropLeft", 8);

    const boost::intrusive_ptr<PhotoCore::ResizeSettings> read =
        PhotoCore::ResizeSettings::Create(Proc::SettingsResizer());
    try {
        ReadOwnForm(*read, node);
        ADD_FAILURE() << "a frame without aspect was read";
    } catch (const PhotoCore::PhotoCoreException& e) {
        EXPECT_EQ(Description(e), "Aspect is not specified");
    }
    // What precedes the frame is read; what follows it keeps its value.
    EXPECT_EQ(read->GetTypedSettings().cropLeft, 8u);
    EXPECT_EQ(read->GetTypedSettings().GetSizeMode(), Proc::SettingsResizer::SIZE_MODE_CUSTOM);
    EXPECT_EQ(read->GetTypedSettings().GetFrameInfo().width, 0u);
    EXPECT_EQ(read->GetResolution(), -1.0);
    EXPECT_EQ(read->GetUOM(), PhotoCore::ResizeSettings::Pixels);
}

TEST(ResizeSettings, RunsInFfmpegAndComparesWithoutTheUnit)
{
    Proc::SettingsResizer parameters;
    parameters.SetImplName("OTHER");
    const boost::intrusive_ptr<PhotoCore::ResizeSettings> a = PhotoCore::ResizeSettings::Create(parameters);
    const boost::intrusive_ptr<PhotoCore::ResizeSettings> b = PhotoCore::ResizeSettings::Create(parameters);
    EXPECT_EQ(a->GetImplName(), Proc::ImplNames::FFMPEG);
    b->SetUOM(PhotoCore::ResizeSettings::Cm);
    a->SetResolution(96.0);
    b->SetResolution(96.000001);
    EXPECT_TRUE(*a == *b);
    b->SetResolution(96.00002);
    EXPECT_FALSE(*a == *b);

    Core::Property node("resize");
    Write(*a, node);
    const EffectPtr read = IEffectSettings::CreateEffectSettings(Proc::SettingsResizer::CLASS_ID);
    ReadOwnForm(*read, node);
    EXPECT_EQ(read->GetImplName(), Proc::ImplNames::FFMPEG);
    EXPECT_EQ(*read, *a);
}

// The turn and the texture.

EffectPtr Transpose(int angle)
{
    return PhotoCore::TransposeSettings::Create(Proc::SettingsEffectTranspose(angle));
}

int AngleOf(const IEffectSettings& effect)
{
    return dynamic_cast<const Proc::SettingsEffectTranspose&>(effect.GetEffectSettings()).GetAngle();
}

struct StoredAngleRow
{
    const char* name;
    int stored;
    int angle;
};

class TransposeStoredAngle : public testing::TestWithParam<StoredAngleRow>
{};

// A stored angle is the turn itself, in whole quarter turns toward zero:
// reading never adds to what the object held.
TEST_P(TransposeStoredAngle, ReadsAsTheWholeTurn)
{
    Core::Property node("transpose");
    Write(*Transpose(0), node);
    node.SetChild("effectTransposeAngle", GetParam().stored);
    const EffectPtr fresh = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectTranspose::CLASS_ID);
    ReadOwnForm(*fresh, node);
    EXPECT_EQ(AngleOf(*fresh), GetParam().angle);
    ReadOwnForm(*fresh, node);
    EXPECT_EQ(AngleOf(*fresh), GetParam().angle);
    const EffectPtr turned = Transpose(90);
    ReadOwnForm(*turned, node);
    EXPECT_EQ(AngleOf(*turned), GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, TransposeStoredAngle,
                         testing::Values(StoredAngleRow{"ThreeQuarterTurns", 270, 270},
                                         StoredAngleRow{"NegativeIsNoTurn", -90, 0},
                                         StoredAngleRow{"BelowAQuarterIsNoTurn", 89, 0},
                                         StoredAngleRow{"RoundedTowardZero", 181, 180}),
                         Testing::RowName());

TEST(TransposeSettings, AddTurnsFurtherAndKeepsATurnWithoutAStoredAngle)
{
    const EffectPtr transpose = Transpose(90);
    EXPECT_TRUE(transpose->IsAdditive());
    transpose->Add(*Transpose(180));
    EXPECT_EQ(AngleOf(*transpose), 270);
    transpose->Add(*Transpose(0));
    EXPECT_EQ(AngleOf(*transpose), 270);
    transpose->Add(*Transpose(90));
    EXPECT_EQ(AngleOf(*transpose), 0);
    // A part of a quarter turn counts as a whole one.
    transpose->Add(*Transpose(91));
    EXPECT_EQ(AngleOf(*transpose), 180);
    EXPECT_THROW(transpose->Add(*PhotoCore::FlipSettings::CreateBase()), std::bad_cast);

    Core::Property node("transpose");
    Write(*Transpose(90), node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "effectTransposeAngle"}));
    const EffectPtr read = Transpose(180);
    ReadOwnForm(*read, Without(node, {"effectTransposeAngle"}));
    EXPECT_EQ(AngleOf(*read), 180);
}

TEST(FlipSettings, AddingMirrorsAgain)
{
    const EffectPtr flip = PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(true, false));
    flip->Add(*PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(true, false)));
    EXPECT_EQ(*flip, *PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(false, false)));
    flip->Add(*PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(false, true)));
    flip->Add(*PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(true, false)));
    EXPECT_EQ(*flip, *PhotoCore::FlipSettings::Create(Proc::SettingsEffectFlip(true, true)));
}

TEST(TextureSettings, StoresItsPartsInOneNodeAndReadsATextureOfTheStock)
{
    Proc::SettingsEffectTexture parameters;
    parameters.SetTexture(
        Proc::SettingsEffectVideoGenerator(Proc::SettingsEffectVideoGenerator::NoPrefix, "paper", "/textures"));
    parameters.SetFlip(Proc::SettingsEffectFlip(false, true));
    parameters.SetTranspose(Proc::SettingsEffectTranspose(270));
    Core::Property node("texture");
    Write(*PhotoCore::TextureSettings::Create(parameters), node);
    EXPECT_EQ(ChildNames(node),
              (Names{"implName", "tagEffectSettingsHelper", "TEXTURE", "TEXTURE_FOLDER", "Alpha", "PosX", "PosY",
                     "ResizeMode", "HorizontalFlip", "VerticalFlip", "effectTransposeAngle"}));

    const boost::intrusive_ptr<PhotoCore::TextureSettings> read =
        PhotoCore::TextureSettings::Create(Proc::SettingsEffectTexture());
    ReadOwnForm(*read, node);
    EXPECT_EQ(read->GetTypedSettings().GetTexture().GetPrefix(), Proc::SettingsEffectVideoGenerator::Texture);
    EXPECT_EQ(read->GetTypedSettings().GetTexture().GetFolderPath(), "/textures");
    EXPECT_EQ(read->GetTypedSettings().GetFlip(), Proc::SettingsEffectFlip(false, true));
    EXPECT_EQ(read->GetTypedSettings().GetTranspose().GetAngle(), 270);

    ReadOwnForm(*read, Without(node, {"TEXTURE"}));
    EXPECT_EQ(read->GetTypedSettings().GetTexture().GetName(), "");
    EXPECT_EQ(read->GetTypedSettings().GetTranspose().GetAngle(), 270);
}

struct BasePartRow
{
    const char* name;
    const std::string* classId;
};

class EmbeddedPartsKeepTheBasePart : public testing::TestWithParam<BasePartRow>
{};

// The embedded flip, turn and masks are stored in the member's own node; the
// member's implementation name and apply options survive them.
TEST_P(EmbeddedPartsKeepTheBasePart, ReadsBackTheImplementationNameAndTheApplyMode)
{
    const EffectPtr effect = WithBasePart(*GetParam().classId, "X", 0x20);
    ASSERT_EQ(effect->GetImplName(), "X");
    Core::Property node("effect");
    Write(*effect, node);
    const EffectPtr read = IEffectSettings::CreateEffectSettings(*GetParam().classId);
    ReadOwnForm(*read, node);
    EXPECT_EQ(read->GetImplName(), "X");
    EXPECT_EQ(read->GetHelperSettings().GetApplyMode(), 0x20);
    EXPECT_EQ(*read, *effect);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, EmbeddedPartsKeepTheBasePart,
                         testing::Values(BasePartRow{"Texture", &Proc::SettingsEffectTexture::CLASS_ID},
                                         BasePartRow{"TiltShift", &Proc::SettingsEffectTiltShift::CLASS_ID},
                                         BasePartRow{"Vignette", &Proc::SettingsEffectVignette::CLASS_ID}),
                         Testing::RowName());

// The tilt-shift and the vignette.

TEST(TiltShiftSettings, ANewOneStoresItsMaskAndStrengths)
{
    Core::Property node("tiltShift");
    const EffectPtr tiltShift = PhotoCore::TiltShiftSettings::CreateBase();
    Write(*tiltShift, node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper", "Background", "BackgroundTilt",
                                       "Foreground", "ForegroundTilt", "Height", "RotationAngle", "Shape", "Threshold",
                                       "ThresholdMode", "Width", "X", "Y", "BLUR", "SHARPEN"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["BLUR"]), 100);
    EXPECT_EQ(Core::GetValue<int64_t>(node["SHARPEN"]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Foreground"]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Background"]), 255);

    Proc::SettingsEffectTiltShift changed;
    changed.SetBlur(0);
    changed.SetSharpen(0);
    const EffectPtr read = PhotoCore::TiltShiftSettings::Create(changed);
    EXPECT_FALSE(read->IsEmpty());
    ReadOwnForm(*read, node);
    EXPECT_EQ(*read, *tiltShift);
}

TEST(VignetteSettings, StoresItsColourBeforeItsMask)
{
    Proc::SettingsEffectVignette parameters;
    parameters.SetColor(Proc::Color(0x10, 0x20, 0x30, 0xF0));
    Core::Property node("vignette");
    Write(*PhotoCore::VignetteSettings::Create(parameters), node);
    EXPECT_EQ(ChildNames(node)[2], "effectVignetteColor");
    EXPECT_EQ(Core::GetValue<int64_t>(node["effectVignetteColor"]), 0xF0302010);
    EXPECT_EQ(ChildNames(node).size(), 15u);
}

// The tile grid.

EffectPtr Diffusion(double amplitude)
{
    return PhotoCore::InverseDiffusionSettings::Create(Proc::SettingsEffectInverseDiffusion(amplitude));
}

TEST(TileSettings, SizesItsGrid)
{
    const boost::intrusive_ptr<PhotoCore::TileSettings> tile = PhotoCore::TileSettings::Create(3, 2);
    EXPECT_EQ(tile->GetWidth(), 3u);
    EXPECT_EQ(tile->GetHeight(), 2u);
    tile->Effect(2, 1).push_back(Diffusion(0.5));
    tile->SetSize(3, 2);
    EXPECT_TRUE(tile->Effect(2, 1).empty());
    tile->SetSize(0, 5);
    EXPECT_EQ(tile->GetWidth(), 0u);
    EXPECT_EQ(tile->GetHeight(), 5u);
    tile->SetSize(5, 0);
    EXPECT_EQ(tile->GetWidth(), 0u);
    EXPECT_EQ(tile->GetHeight(), 0u);
    EXPECT_FALSE(tile->IsEmpty());
}

TEST(TileSettings, ACloneHoldsNewEffectsEqualToTheSources)
{
    const boost::intrusive_ptr<PhotoCore::TileSettings> tile = PhotoCore::TileSettings::Create(1, 1);
    tile->Pre().push_back(Diffusion(0.1));
    tile->Effect(0, 0).push_back(Diffusion(0.2));
    tile->Post().push_back(Diffusion(0.3));
    tile->HelperSetting().SetApplyMode(0x20);
    const EffectPtr clone = tile->Clone();
    const auto& copy = dynamic_cast<const PhotoCore::TileSettings&>(*clone);
    EXPECT_EQ(*clone, *tile);
    EXPECT_NE(copy.Pre()[0].get(), tile->Pre()[0].get());
    EXPECT_NE(copy.Effect(0, 0)[0].get(), tile->Effect(0, 0)[0].get());
    EXPECT_EQ(*copy.Post()[0], *tile->Post()[0]);
    EXPECT_EQ(clone->GetHelperSettings().GetApplyMode(), 0x20);

    tile->Effect(0, 0)[0]->SetEffectSettings(Proc::SettingsEffectInverseDiffusion(0.9));
    EXPECT_FALSE(*clone == *tile);
}

TEST(TileSettings, StoresItsCellsInRowMajorOrderAndReadsThemBack)
{
    const boost::intrusive_ptr<PhotoCore::TileSettings> tile = PhotoCore::TileSettings::Create(2, 1);
    tile->Effect(0, 0).push_back(Diffusion(0.25));
    tile->Effect(1, 0).push_back(PhotoCore::TileSettings::Create(1, 1));
    Core::Property node("tile");
    Write(*tile, node);
    EXPECT_EQ(ChildNames(node),
              (Names{"implName", "tagEffectSettingsHelper", "keyTileSettingsPre", "keyTileSettingsPost",
                     "keyTileSettingsWidth", "keyTileSettingsHeight", "keyEffectsCollection"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyTileSettingsWidth"]), 2);
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyTileSettingsHeight"]), 1);
    const Core::Property& cells = node["keyEffectsCollection"];
    ASSERT_EQ(cells.Count(), 2u);
    EXPECT_EQ(cells[uint64_t(0)]["keyEffectItem"][uint64_t(0)]["keyEffectItem"]["name"].GetString(),
              Proc::SettingsEffectInverseDiffusion::CLASS_ID);
    EXPECT_EQ(cells[uint64_t(1)]["keyEffectItem"][uint64_t(0)]["keyEffectItem"]["name"].GetString(),
              "effectSettingsTileStub");

    const EffectPtr read = IEffectSettings::CreateEffectSettings("effectSettingsTileStub");
    ReadOwnForm(*read, node);
    EXPECT_EQ(*read, *tile);
}

struct BadGridRow
{
    const char* name;
    int width;
    int height;
    /// The number of cell items stored; -1 for no collection.
    int cells;
};

class TileSettingsBadGrid : public testing::TestWithParam<BadGridRow>
{};

// A stored size decides how much is allocated, so it must agree with the
// cells that are really there.
TEST_P(TileSettingsBadGrid, IsRefusedAndTheGridStays)
{
    const BadGridRow& row = GetParam();
    Core::Property node("tile");
    Write(*PhotoCore::TileSettings::Create(row.cells < 0 ? 2 : row.cells, 1), node);
    if (row.cells < 0)
        node = Without(node, {"keyEffectsCollection"});
    node.SetChild("keyTileSettingsWidth", row.width);
    node.SetChild("keyTileSettingsHeight", row.height);
    const boost::intrusive_ptr<PhotoCore::TileSettings> read = PhotoCore::TileSettings::Create(1, 3);
    EXPECT_THROW(ReadOwnForm(*read, node), PhotoCore::PhotoCoreException);
    EXPECT_EQ(read->GetWidth(), 1u);
    EXPECT_EQ(read->GetHeight(), 3u);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, TileSettingsBadGrid,
                         testing::Values(BadGridRow{"NegativeHeight", 1, -1, 1}, BadGridRow{"NegativeWidth", -1, 1, 1},
                                         BadGridRow{"NegativeHeightWithoutCells", 0, -1, 0},
                                         BadGridRow{"FewerCells", 2, 2, 3}, BadGridRow{"MoreCells", 1, 1, 2},
                                         BadGridRow{"NoCollection", 2, 1, -1},
                                         BadGridRow{"TooManyEmptyRows", 0, 1 << 20, 0}),
                         Testing::RowName());

TEST(TileSettings, ANodeWithoutItsKeysIsAnEmptyGrid)
{
    const boost::intrusive_ptr<PhotoCore::TileSettings> tile = PhotoCore::TileSettings::Create(2, 2);
    tile->Pre().push_back(Diffusion(0.5));
    ReadOwnForm(*tile, Core::Property("empty"));
    EXPECT_TRUE(tile->Pre().empty());
    EXPECT_EQ(tile->GetWidth(), 0u);
    EXPECT_EQ(tile->GetHeight(), 0u);
}

// The cut.

class Outline final : public PhotoCore::IMaskContours
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    void SetMask(const boost::intrusive_ptr<Proc::IDataVideo>&, const Proc::CropInfo&) override {}
    void Move(const Point&) override {}
    const Contours& GetContours(unsigned int, int, int) const override { return m_contours; }
    boost::intrusive_ptr<Proc::IDataVideo> GetSelectedFrame() const override { return nullptr; }
    bool HasVisiblePixels() const override { return true; }
    bool IsInside(const Point&) const override { return false; }
    Point ClampOffset(const Point& offset) const override { return offset; }
    boost::intrusive_ptr<Proc::IDataVideo> CutFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source) const override
    {
        return source;
    }

private:
    RefCountImpl m_refCount;
    Contours m_contours;
};

TEST(CutSettings, ComparesEqualWhateverItsOutlineAndSharesItInCopies)
{
    const boost::intrusive_ptr<const PhotoCore::IMaskContours> first(new Outline());
    const boost::intrusive_ptr<PhotoCore::CutSettings> cut = PhotoCore::CutSettings::Create(first);
    const EffectPtr other = PhotoCore::CutSettings::Create(new Outline());
    EXPECT_EQ(*cut, *other);
    EXPECT_FALSE(*cut == *PhotoCore::TileSettings::CreateBase());
    const EffectPtr clone = cut->Clone();
    EXPECT_EQ(&dynamic_cast<const PhotoCore::CutSettings&>(*clone).GetMaskContours(), first.get());
    EXPECT_EQ(cut->GetClassId(), "effectSettingsCutStub");
}

TEST(CutSettings, ReadBackItHasNoOutlineAndSaysSo)
{
    const EffectPtr cut = PhotoCore::CutSettings::Create(new Outline());
    Core::Property node("cut");
    Write(*cut, node);
    EXPECT_EQ(ChildNames(node), (Names{"implName", "tagEffectSettingsHelper"}));
    const EffectPtr read = IEffectSettings::CreateEffectSettings("effectSettingsCutStub");
    ReadOwnForm(*read, node);
    EXPECT_EQ(read->GetInputType(), IEffectSettings::ONE_INPUT);
    EXPECT_THROW(dynamic_cast<const PhotoCore::CutSettings&>(*read).GetMaskContours(), PhotoCore::PhotoCoreException);
}

} // namespace
