// The painter-settings classes by class id: creation, their stored forms read
// back by a new object of the same id, and copies.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPointSelection.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerFile.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "TestSupport/Basics/RowName.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <typeinfo>

using namespace Orvane;
using PhotoCore::ISettingsPainter;
using PainterPtr = boost::intrusive_ptr<ISettingsPainter>;
using Testing::ChildNames;

namespace {

std::string Json(const ISettingsPainter& settings)
{
    std::string text;
    settings.Serialize(PhotoUtil::SerializerString::Create(text));
    return text;
}

Proc::Face FaceWithOutline(int x)
{
    return Proc::Face(Proc::Face::Outline(Proc::Face::FaceItemBase({{x, 2}, {3, 4}})), {}, {}, {}, {},
                      {{x, 0}, {9, 9}});
}

// Gives every field that any base of the object stores a value other than
// its default, so that a field left out of writing or reading shows.
void FillStored(ISettingsPainter& settings)
{
    auto& painter = dynamic_cast<PhotoCore::SettingsPainter&>(settings);
    painter.SetDrawingToolName("Tool");
    painter.SetModeName("Mode");
    painter.SetCurrentTool(PhotoCore::IToolsId::OBJECT_ERASE);
    painter.SetPreserveToolIdOnUndo(false);
    if (auto* opacity = dynamic_cast<PhotoCore::SettingsPainterSelBrushNonIndexed*>(&settings))
        opacity->SetOpacityPct(-40);
    if (auto* clone = dynamic_cast<PhotoCore::SettingsPainterClone*>(&settings)) {
        clone->SetOffsetX(-12);
        clone->SetOffsetY(34);
    }
    if (auto* smooth = dynamic_cast<PhotoCore::SettingsPainterSelSmooth*>(&settings)) {
        smooth->SetColor(Proc::Color(1, 2, 3, 4));
        smooth->SetIsEraser(true);
    }
    if (auto* removal = dynamic_cast<PhotoCore::SettingsPainterSelCommonRemoveBackground*>(&settings))
        removal->SetSmoothBoundary(-3);
    if (auto* package = dynamic_cast<PhotoCore::SettingsPainterEffectsPackage*>(&settings)) {
        package->SetPackageName("Package");
        package->SetPresetName("Preset");
        package->SetPresetGroupIndex(4000000000u);
        package->SetIsNeedRestoreAlpha(true);
        package->SetInvertFrames(true);
    }
    if (auto* withBrush = dynamic_cast<PhotoCore::SettingsPainterEffectsPackageWithBrush*>(&settings)) {
        PhotoCore::SettingsEffectMaskBlender blender;
        blender.SetBlendingStrength(128);
        withBrush->SetInitialEffectSettings(PhotoCore::EffectsPackageWithBrushSettings::Create(blender));
        withBrush->SetDefaultSetting({"Acid", PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(7, 0.5))});
    }
    if (auto* blender = dynamic_cast<PhotoCore::SettingsPainterEffectBlenderBase*>(&settings))
        blender->GetEffectsSettings().Effects().push_back(
            PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(3, 0.5)));
    if (auto* face = dynamic_cast<PhotoCore::SettingsPainterFace*>(&settings)) {
        face->SetFaces({FaceWithOutline(1), FaceWithOutline(2)});
        face->SetCurrentFace(1);
    }
    if (auto* rectangle = dynamic_cast<PhotoCore::SettingsPainterOneInputEffectRectangle*>(&settings))
        rectangle->SetRadius(35);
    if (auto* blend = dynamic_cast<PhotoCore::SettingsPainterEffectsPackageBlendSource*>(&settings)) {
        blend->SetMaskMode(PhotoCore::SettingsPainterEffectsPackageBlendSource::MaskMode(7));
        blend->SetBlendSource(-2);
    }
    if (auto* brush = dynamic_cast<PhotoCore::SettingsPainterEffectBrush*>(&settings)) {
        brush->SetPackageName("Package");
        brush->SetPresetName("Preset");
        brush->SetPackageIndex(3);
        brush->SetApplyLocal(true);
        brush->SetSingleEffect(true);
    }
    if (auto* point = dynamic_cast<PhotoCore::SettingsPainterSelPointSelection*>(&settings)) {
        point->SetRadius(-5);
        point->SetThreshold(300);
        point->SetIsEraser(true);
        point->SetSettings({{0.25f, -1.0f}, {{1, 2}, {-3, 4}}, {{5, -6}}});
    }
}

struct ClassRow
{
    const char* name;
    std::string classId;
};

const ClassRow kRows[] = {
    {"SelBrush", "typePaintSelBrush"},
    {"SelEraser", "typePaintSelEraser"},
    {"SelLasso", "typePaintSelLasso"},
    {"SelPolygon", "typePaintSelPolygon"},
    {"SelWand", "typePaintSelWand"},
    {"Clone", "typePaintPaintClone"},
    {"EffectBrush", "typePaintEffectBrush"},
    {"EffectsPackageOneInput", "typePaintEffectsPackage"},
    {"EffectsPackageTwoInput", "typePaintEffectsPackageTwoInput"},
    {"EffectsPackageBlendSource", "typePaintEffectsPackageBlendSource"},
    {"SelBrushForeground", "typePaintSelBrushForeground"},
    {"SelBrushBackground", "typePaintSelBrushBackground"},
    {"SelBrushRefine", "typePaintSelBrushRefine"},
    {"SelEraserBackground", "typePaintSelEraserBackground"},
    {"OneInputBrush", "typePaintEffectsPackageBrush"},
    {"OneInputEraser", "typePaintEffectsPackageEraser"},
    {"OneInputLasso", "typePaintEffectsPackageLasso"},
    {"OneInputPolygon", "typePaintEffectsPackagePolygon"},
    {"OneInputRectangle", "typePaintEffectsPackageRectangle"},
    {"OneInputStub", "typePaintEffectsPackageStub"},
    {"OneInputWand", "typePaintEffectsPackageWand"},
    {"EffectBlenderWithBrush", "typePaintEffectBlenderWithBrush"},
    {"EffectBlenderWithErase", "typePaintEffectBlenderWithErase"},
    {"EdgeRemove", "typePaintEdgeRemove"},
    {"ColorBrush", "typePaintColorBrush"},
    {"Face", "typePaintFace"},
    {"SelSmoothSelect", "typePaintSelSmoothRemoveBackgroundSelect"},
    {"SelSmoothErase", "typePaintSelSmoothRemoveBackgroundErase"},
    {"SelPolygonSelect", "typePaintSelPolygonRemoveBackgroundSelect"},
    {"SelPolygonErase", "typePaintSelPolygonRemoveBackgroundErase"},
    {"SelPointSelection", "typePaintSelPointSelection"},
};

class PainterSettingsByClassId : public testing::TestWithParam<ClassRow>
{};

TEST_P(PainterSettingsByClassId, CreatesANewDefaultObjectOfTheClassPerCall)
{
    const PainterPtr first = ISettingsPainter::CreatePainterSettings(GetParam().classId);
    const PainterPtr second = ISettingsPainter::CreatePainterSettings(GetParam().classId);
    ASSERT_TRUE(first);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(first->GetClassId(), GetParam().classId);
    EXPECT_EQ(Json(*first), Json(*second));
}

TEST_P(PainterSettingsByClassId, ReadsBackWhatItWroteIntoANewObjectOfItsId)
{
    const PainterPtr written = ISettingsPainter::CreatePainterSettings(GetParam().classId);
    FillStored(*written);
    const std::string text = Json(*written);

    const PainterPtr read = ISettingsPainter::CreatePainterSettings(written->GetClassId());
    read->Deserialize(PhotoUtil::SerializerString::Create(static_cast<const std::string&>(text)));
    EXPECT_EQ(Json(*read), text);
    EXPECT_EQ(typeid(*read), typeid(*written));
}

TEST_P(PainterSettingsByClassId, CloneIsAnEqualObjectOfTheSameClass)
{
    const PainterPtr original = ISettingsPainter::CreatePainterSettings(GetParam().classId);
    FillStored(*original);
    const PainterPtr clone = original->Clone();
    EXPECT_NE(clone.get(), original.get());
    EXPECT_EQ(clone->GetRefCount(), 1u);
    EXPECT_EQ(typeid(*clone), typeid(*original));
    EXPECT_EQ(Json(*clone), Json(*original));
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PainterSettingsByClassId, testing::ValuesIn(kRows), Testing::RowName());

TEST(PainterSettingsByClassId, MatchesOnlyTheExactId)
{
    for (const std::string id : {"typepaintselbrush", "typePaintSelBrush ", "typePaintSelBrushX", "typePaintSelBrus"})
        EXPECT_THROW(ISettingsPainter::CreatePainterSettings(id), PhotoCore::PhotoCoreException) << id;
}

TEST(PainterSettingsByClassId, ThePackageIdAndTheBackgroundBrushIdMakeTheirClasses)
{
    const PainterPtr package = ISettingsPainter::CreatePainterSettings("typePaintEffectsPackage");
    EXPECT_EQ(typeid(*package), typeid(PhotoCore::SettingsPainterEffectsPackageOneInput));

    const PainterPtr background = ISettingsPainter::CreatePainterSettings("typePaintSelBrushBackground");
    EXPECT_EQ(typeid(*background), typeid(PhotoCore::SettingsPainterSelBrushBackgroundRemoveBackground));
    EXPECT_EQ(background->GetCurrentToolID(), PhotoCore::IToolsId::NONE);
    EXPECT_EQ(static_cast<int>(background->GetCurrentToolID()), -1);
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterSelCommonRemoveBackground&>(*background).GetSmoothBoundary(),
              0);
    EXPECT_EQ(background->GetBlenderSettingsSetter(), nullptr);
}

// Through virtual bases a hand-made copy would easily build the shared
// SettingsPainter part afresh and lose these three.
TEST(PainterSettingsCopies, ClonesOfAPolygonWithSmoothSelectionKeepTheToolNamesAndId)
{
    const auto original = PhotoCore::SettingsPainterSelPolygonRemoveBackgroundErase::Create();
    original->SetDrawingToolName("Polygon");
    original->SetModeName("Erase");
    original->SetCurrentTool(PhotoCore::IToolsId::BACKGROUND_ERASE);
    const PainterPtr clone = original->Clone();
    const auto& copy = dynamic_cast<const PhotoCore::SettingsPainterSelPolygonRemoveBackgroundErase&>(*clone);
    EXPECT_EQ(copy.GetDrawingToolName(), "Polygon");
    EXPECT_EQ(copy.GetModeName(), "Erase");
    EXPECT_EQ(copy.GetCurrentToolID(), PhotoCore::IToolsId::BACKGROUND_ERASE);
    EXPECT_NE(dynamic_cast<const PhotoCore::SettingsPainterSelPolygon*>(&copy), nullptr);
    EXPECT_EQ(copy.GetBlenderSettingsSetter(), static_cast<const PhotoCore::Blender::IBlenderSettingsSetter*>(&copy));
}

TEST(PainterSettingsStoredForms, TheCloneStampWritesOpacityAndOffsetsAfterTheBaseKeys)
{
    const auto clone = PhotoCore::SettingsPainterClone::Create();
    EXPECT_EQ(clone->GetOpacityPct(), 100);
    Core::Property node("painter");
    clone->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"keySettingsPainterDrawingTool", "keySettingsCoreMode", "ToolName",
                                        "keySettingsPainterBrushOpacity", "cloneOffsetX", "cloneOffsetY"}));

    // A key that is missing keeps the value the object had.
    clone->SetOffsetX(9);
    clone->SetOffsetY(8);
    const Core::Property sparse = Testing::Without(node, {"cloneOffsetY"});
    clone->Deserialize(PhotoUtil::SerializerProperty::Create(const_cast<Core::Property&>(sparse)));
    EXPECT_EQ(clone->GetOffsetX(), 0);
    EXPECT_EQ(clone->GetOffsetY(), 8);
}

TEST(PainterSettingsStoredForms, EdgeRemoveStartsWithMaskModeOneAndIsStoredAsABlendSource)
{
    const auto edge = PhotoCore::SettingsPainterEdgeRemove::Create();
    EXPECT_EQ(edge->GetMaskMode(), 1);
    const PainterPtr blend = ISettingsPainter::CreatePainterSettings("typePaintEffectsPackageBlendSource");
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterEffectsPackageBlendSource&>(*blend).GetMaskMode(), 0);

    Core::Property edgeNode("painter");
    edge->Serialize(PhotoUtil::SerializerProperty::Create(edgeNode));
    Core::Property blendNode("painter");
    blend->Serialize(PhotoUtil::SerializerProperty::Create(blendNode));
    EXPECT_EQ(ChildNames(edgeNode), ChildNames(blendNode));
    EXPECT_EQ(ChildNames(edgeNode).back(), "keyPainterSettingsBlendSourceValue");
}

TEST(PainterSettingsStoredForms, PackageBrushKeepsItsRegionAndResetFlagOverALoad)
{
    const auto saved = PhotoCore::SettingsPainterEffectsPackageOneInput::Create();
    saved->SetROI(Proc::CropInfo(1, 2, 3, 4));
    const std::string text = Json(*saved);

    const auto loaded = PhotoCore::SettingsPainterEffectsPackageOneInput::Create();
    loaded->SetROI(Proc::CropInfo(5, 6, 7, 8));
    const PhotoCore::SettingsPainterEffectsPackage& asConst = *loaded;
    asConst.SetResetBasicFrameIndex(true);
    loaded->Deserialize(PhotoUtil::SerializerString::Create(text));
    EXPECT_EQ(loaded->GetROI().left, 5u);
    EXPECT_EQ(loaded->GetROI().bottom, 8u);
    EXPECT_TRUE(loaded->GetResetBasicFrameIndex());
}

TEST(PainterSettingsStoredForms, EffectBrushKeepsTheIndexOfNoPackage)
{
    const auto written = PhotoCore::SettingsPainterEffectBrush::Create();
    EXPECT_EQ(written->GetPackageIndex(), 4294967295u);
    const auto read = PhotoCore::SettingsPainterEffectBrush::Create();
    read->SetPackageIndex(0);
    read->Deserialize(PhotoUtil::SerializerString::Create(static_cast<const std::string&>(Json(*written))));
    EXPECT_EQ(read->GetPackageIndex(), 4294967295u);
}

TEST(PainterSettingsStoredForms, SmoothSelectionKeepsItsColourButNotItsBlenderRecord)
{
    const auto written = PhotoCore::SettingsPainterColorBrush::Create();
    EXPECT_EQ(written->GetColor(), Proc::Color(0, 0, 0, 255));
    EXPECT_EQ(written->GetBlenderInitializer().maskType, PhotoCore::Blender::IBlender::Initializer::InsertAlpha);
    EXPECT_EQ(written->GetBlenderInitializer().color, Proc::Color(31, 132, 204, 120));
    written->SetColor(Proc::Color(1, 2, 3, 4));
    PhotoCore::Blender::IBlender::Initializer palette = written->GetBlenderInitializer();
    palette.maskType = PhotoCore::Blender::IBlender::Initializer::Palette;
    written->SetBlenderInitializer(palette);
    EXPECT_EQ(written->GetBlenderInitializer().maskType, PhotoCore::Blender::IBlender::Initializer::Palette);

    const auto read = PhotoCore::SettingsPainterColorBrush::Create();
    read->Deserialize(PhotoUtil::SerializerString::Create(static_cast<const std::string&>(Json(*written))));
    EXPECT_EQ(read->GetColor(), Proc::Color(1, 2, 3, 4));
    EXPECT_EQ(read->GetBlenderInitializer().maskType, PhotoCore::Blender::IBlender::Initializer::InsertAlpha);
}

TEST(PainterSettingsStoredForms, OneInputBrushesSetTheirEraserFlagAndTheRectangleItsRadius)
{
    EXPECT_TRUE(PhotoCore::SettingsPainterOneInputEffectEraser::Create()->GetIsEraser());
    const auto written = PhotoCore::SettingsPainterOneInputEffectRectangle::Create();
    EXPECT_FALSE(written->GetIsEraser());
    EXPECT_EQ(written->GetRadius(), 0);
    EXPECT_NE(written->GetBlenderSettingsSetter(), nullptr);
    written->SetRadius(35);
    Core::Property node("painter");
    written->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node).back(), "Radius");
    EXPECT_EQ(Core::GetValue<int64_t>(node["Radius"]), 35);

    const auto read = PhotoCore::SettingsPainterOneInputEffectRectangle::Create();
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read->GetRadius(), 35);
    Core::Property withoutRadius = Testing::Without(node, {"Radius"});
    read->Deserialize(PhotoUtil::SerializerProperty::Create(withoutRadius));
    EXPECT_EQ(read->GetRadius(), 35);
}

TEST(PainterSettingsStoredForms, PackageBrushSharesItsSettingsWithCopiesAndReadsAStoredDefaultEffect)
{
    const auto written = PhotoCore::SettingsPainterOneInputEffectEraser::Create();
    const boost::intrusive_ptr<const PhotoCore::IEffectSettings> acid =
        PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(7, 0.5));
    written->SetDefaultSetting({"Acid", acid});
    const PainterPtr clone = written->Clone();
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterEffectsPackageWithBrush&>(*clone).GetDefaultSetting().second,
              acid);

    const auto read = PhotoCore::SettingsPainterOneInputEffectEraser::Create();
    read->Deserialize(PhotoUtil::SerializerString::Create(static_cast<const std::string&>(Json(*written))));
    EXPECT_EQ(read->GetDefaultSetting().first, "Acid");
    ASSERT_TRUE(read->GetDefaultSetting().second);
    EXPECT_NE(read->GetDefaultSetting().second, acid);
    EXPECT_EQ(read->GetDefaultSetting().second->GetClassId(), acid->GetClassId());
    EXPECT_EQ(read->GetInitialEffectSettings(), nullptr);
}

TEST(PainterSettingsStoredForms, FaceSettingsStoreTheLowHalfOfTheIndexAndNoDefaultEffect)
{
    const auto written = PhotoCore::SettingsPainterFace::Create();
    written->SetCurrentFace(4294967296u);
    written->SetDefaultEffect(PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(7, 0.5)));
    EXPECT_EQ(written->GetCurrentFace(), 4294967296u);
    Core::Property node("painter");
    written->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyPainterFaceSettingsCurrentIndex"]), 0);

    const auto read = PhotoCore::SettingsPainterFace::Create();
    read->SetCurrentFace(5);
    read->SetFaces({FaceWithOutline(1)});
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read->GetCurrentFace(), 0u);
    EXPECT_TRUE(read->GetFaces().empty());
    EXPECT_EQ(read->GetDefaultEffect(), nullptr);
}

TEST(PainterSettingsStoredForms, FaceSettingsHoldAClonedDefaultEffectThatCopiesShare)
{
    const auto face = PhotoCore::SettingsPainterFace::Create();
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> acid =
        PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(7, 0.5));
    face->SetDefaultEffect(acid);
    ASSERT_TRUE(face->GetDefaultEffect());
    EXPECT_NE(face->GetDefaultEffect(), acid);
    const PainterPtr copy = face->Clone();
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterFace&>(*copy).GetDefaultEffect(), face->GetDefaultEffect());
}

TEST(PainterSettingsStoredForms, EffectBlenderCopiesOwnTheirListAndAMissingListIsKept)
{
    const auto original = PhotoCore::SettingsPainterEffectBlenderWithBrush::Create();
    original->GetEffectsSettings().Effects().push_back(
        PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(3, 0.5)));
    const PainterPtr clone = original->Clone();
    auto& copy = dynamic_cast<PhotoCore::SettingsPainterEffectBlenderBase&>(*clone);
    copy.GetEffectsSettings().Effects().clear();
    EXPECT_EQ(original->GetEffectsSettings().Effects().size(), 1u);

    Core::Property node("painter");
    original->Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node).back(), "keySettingsCore");
    Core::Property withoutList = Testing::Without(node, {"keySettingsCore"});
    copy.Deserialize(PhotoUtil::SerializerProperty::Create(withoutList));
    EXPECT_TRUE(copy.GetEffectsSettings().Effects().empty());
    copy.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(copy.GetEffectsSettings(), original->GetEffectsSettings());
}

TEST(PainterSettingsStoredForms, AReadWandHasTheDefaultWandValuesButTheStoredSelection)
{
    const auto written = PhotoCore::SettingsPainterSelWand::Create();
    EXPECT_EQ(written->GetConnectivity(), Proc::SettingsEffectFloodFill::Connectivity4);
    EXPECT_TRUE(written->GetMorphologySettings().IsEmpty());
    written->SetSensitivity(55);
    written->SetHoleSize(7);
    written->SetConnectivity(Proc::SettingsEffectFloodFill::Connectivity8);
    written->SetColor(Proc::Color(9, 8, 7, 6));
    written->SetIsEraser(true);
    written->SetOpacityPct(40);
    const auto copy = written->Clone();
    EXPECT_EQ(dynamic_cast<const PhotoCore::SettingsPainterSelWand&>(*copy).GetSensitivity(), 55);

    const auto read = PhotoCore::SettingsPainterSelWand::Create();
    read->Deserialize(PhotoUtil::SerializerString::Create(static_cast<const std::string&>(Json(*written))));
    EXPECT_EQ(read->GetSensitivity(), 10);
    EXPECT_EQ(read->GetHoleSize(), 0);
    EXPECT_EQ(read->GetConnectivity(), Proc::SettingsEffectFloodFill::Connectivity4);
    EXPECT_EQ(read->GetColor(), Proc::Color(9, 8, 7, 6));
    EXPECT_TRUE(read->GetIsEraser());
    EXPECT_EQ(read->GetOpacityPct(), 40);
}

TEST(PointSelectionSettings, TheEraserHasItsThresholdAndResetKeepsTheFlag)
{
    const auto eraser = PhotoCore::SettingsPainterSelPointSelection::CreateEraser();
    EXPECT_EQ(eraser->GetRadius(), 75);
    EXPECT_EQ(eraser->GetThreshold(), 94);
    EXPECT_TRUE(eraser->GetIsEraser());
    EXPECT_EQ(eraser->GetBlenderInitializer().maskType, PhotoCore::Blender::IBlender::Initializer::Palette);

    eraser->SetSettings({{0.5f}, {{1, 1}}, {}});
    eraser->SetIsEraser(false);
    EXPECT_EQ(eraser->GetThreshold(), 94);
    eraser->Reset();
    EXPECT_EQ(eraser->GetThreshold(), 168);
    EXPECT_TRUE(eraser->GetSettings().mask.empty());
    EXPECT_TRUE(eraser->GetSettings().positivePoints.empty());
}

TEST(PointSelectionSettings, TheLastSelectionSurvivesAJsonFileAsTwelveRawBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ioPath path(dir.filePath("point.json").toStdString());
    const auto written = PhotoCore::SettingsPainterSelPointSelection::Create();
    written->SetSettings({{0.0f, 0.5f, 1.0f}, {{3, 4}}, {}});
    written->Serialize(PhotoUtil::SerializerFile::Create(path, PhotoUtil::SerializerFile::Write));

    const auto stored = PhotoUtil::SerializerFile::Create(path, PhotoUtil::SerializerFile::Read);
    const std::string bytes = stored->Get("LastSelection", std::string());
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    const auto read = PhotoCore::SettingsPainterSelPointSelection::Create();
    read->Deserialize(stored);
    EXPECT_EQ(read->GetSettings().mask, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    ASSERT_EQ(read->GetSettings().positivePoints.size(), 1u);
    EXPECT_EQ(read->GetSettings().positivePoints[0].y, 4);
}

struct TruncatedRow
{
    const char* name;
    std::string bytes;
    std::vector<float> expected;
};

class PointSelectionStoredMask : public testing::TestWithParam<TruncatedRow>
{};

TEST_P(PointSelectionStoredMask, DropsTheBytesAfterTheLastWholeValue)
{
    Core::Property node("painter");
    node.SetChild("LastSelection", GetParam().bytes);
    const auto read = PhotoCore::SettingsPainterSelPointSelection::Create();
    read->SetSettings({{9.0f}, {}, {}});
    read->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read->GetSettings().mask, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PointSelectionStoredMask,
                         testing::Values(TruncatedRow{"Missing", "", {9.0f}},
                                         TruncatedRow{"ThreeBytes", std::string("\0\0\x80", 3), {}},
                                         TruncatedRow{"OneAndAByte", std::string("\0\0\x80\x3f\x01", 5), {1.0f}}),
                         Testing::RowName());

} // namespace

namespace {

class RecordingBlender : public PhotoCore::Blender::IBlender
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    void Blend(boost::intrusive_ptr<Proc::IDataVideo>&, const boost::intrusive_ptr<Proc::IDataVideo>&,
               const boost::intrusive_ptr<Proc::IDataVideo>&, const Proc::CropInfo&,
               const boost::intrusive_ptr<Proc::IDataVideo>&, bool, int, int) override
    {
    }
    Core::Property GetStatistic() override { return Core::Property("statistic"); }

private:
    RefCountImpl m_refCount;
};

// Records the records it is asked for, as the painters' blenders factory.
class RecordingBlendersFactory : public PhotoCore::Blender::IBlendersFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    boost::intrusive_ptr<PhotoCore::Blender::IBlender>
    Create(const PhotoCore::Blender::IBlender::Initializer& initializer) const override
    {
        requested.push_back(initializer);
        return new RecordingBlender();
    }

    mutable std::vector<PhotoCore::Blender::IBlender::Initializer> requested;

private:
    RefCountImpl m_refCount;
};

TEST(CreateBlenderForPainter, SettingsWithoutARecordGetTheBlackPaletteBlender)
{
    const boost::intrusive_ptr<RecordingBlendersFactory> factory(new RecordingBlendersFactory());
    const auto blender = PhotoCore::CreateBlenderForPainter(*PhotoCore::SettingsPainterSelBrush::Create(), *factory);
    EXPECT_TRUE(blender);
    ASSERT_EQ(factory->requested.size(), 1u);
    EXPECT_EQ(factory->requested[0],
              PhotoCore::Blender::IBlender::Initializer(PhotoCore::Blender::IBlender::Initializer::Palette,
                                                        Proc::Color::Black(0), false));
}

TEST(CreateBlenderForPainter, SmoothSelectionsGetTheBlenderOfTheirCurrentRecord)
{
    const boost::intrusive_ptr<RecordingBlendersFactory> factory(new RecordingBlendersFactory());
    const auto smooth = PhotoCore::SettingsPainterColorBrush::Create();
    PhotoCore::CreateBlenderForPainter(*smooth, *factory);
    PhotoCore::Blender::IBlender::Initializer frame = smooth->GetBlenderInitializer();
    frame.maskType = PhotoCore::Blender::IBlender::Initializer::Frame;
    smooth->SetBlenderInitializer(frame);
    PhotoCore::CreateBlenderForPainter(*smooth, *factory);
    ASSERT_EQ(factory->requested.size(), 2u);
    EXPECT_EQ(factory->requested[0].maskType, PhotoCore::Blender::IBlender::Initializer::InsertAlpha);
    EXPECT_EQ(factory->requested[1], frame);
}

} // namespace
