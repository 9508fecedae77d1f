// The undo engine: creation, steps with their events, selections undone
// before their step, resets to a step and to the image as opened, replaced
// steps, the test for changes, the memory check, the queries that look back
// from the current step, and the whole history saved and restored.
#include "Applications/PhotoCore/Undo/PhotoCoreUndo.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IUndoManager.h"
#include "Applications/PhotoCore/tests/Undo/DrawerEventJournal.h"
#include "Applications/PhotoCore/tests/Undo/StoredUndoSteps.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;
using PhotoCore::IPhotoCoreUndo;
using PhotoCore::IToolsId;
using PhotoCore::MaskInfo;
using PhotoCore::SettingsCore;
using PhotoCore::ShapeInfo;
using PhotoCore::ShapeType;
using Testing::TestFrames;
using Frame = boost::intrusive_ptr<Proc::IDataVideo>;
using Words = std::vector<std::string>;

namespace {

constexpr uint32_t ENGINE_W = 32;
constexpr uint32_t ENGINE_H = 16;
constexpr uint32_t CURRENT = 0xFFFFFFFFu;
const std::string ENGINE_SOURCE = "Applications/PhotoCore/Undo/PhotoCoreUndo";

/// The state of an image as opened: the reset package without a tool.
SettingsCore Opened()
{
    SettingsCore settings;
    settings.SettingsEffects().PackageSettings().SetPackageName(
        PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    return settings;
}

/// A state some tool made; it holds no effect, so it is no reset.
SettingsCore Edited(const std::string& package, IToolsId::Value tool = IToolsId::ADJUST)
{
    SettingsCore settings;
    settings.SettingsEffects().PackageSettings().SetPackageName(package);
    settings.SettingsEffects().PackageSettings().SetCurrentTool(tool);
    return settings;
}

ShapeInfo RectangleShape()
{
    return ShapeInfo(PhotoCore::RectangleInfo::Create(IToolsId::ADJUST));
}

MaskInfo Box(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1)
{
    return MaskInfo(Proc::CropInfo(x0, x1, y0, y1), MaskInfo::MaskInfoEx());
}

class PhotoCoreUndoTest : public testing::Test
{
protected:
    PhotoCoreUndoTest() { undo->RegisterEventHandler(&journal); }
    ~PhotoCoreUndoTest() override
    {
        if (undo)
            undo->UnregisterEventHandler(&journal);
    }

    ioPath Folder() const { return ioPath(m_folder.path().toStdString()); }
    boost::intrusive_ptr<IPhotoCoreUndo> Create()
    {
        return IPhotoCoreUndo::Create(&factories, Folder(), [this] { return "frame-" + std::to_string(names++); });
    }
    Frame Image(uint8_t seed) const
    {
        return TestFrames::Make(factories, PIX_FMT_RGB24, ENGINE_W, ENGINE_H,
                                [seed](uint32_t x, uint32_t y, uint32_t c) {
                                    return static_cast<uint8_t>(TestFrames::Pattern(x, y, c) + seed);
                                });
    }
    /// A mask whose pixels in columns x0..x1-1 of rows y0..y1-1 are set.
    Frame Mask(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1) const
    {
        return TestFrames::Make(factories, PIX_FMT_GRAY8, ENGINE_W, ENGINE_H, [=](uint32_t x, uint32_t y, uint32_t) {
            return static_cast<uint8_t>(x >= x0 && x < x1 && y >= y0 && y < y1 ? 90 : 0);
        });
    }
    /// The opened image, then the states with the names given.
    void Steps(const std::vector<std::string>& packages)
    {
        undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
        for (size_t i = 0; i < packages.size(); ++i)
            undo->AddStep(Edited(packages[i]), Image(static_cast<uint8_t>(i + 1)), nullptr, MaskInfo());
    }
    int Current() const { return static_cast<int>(undo->GetCurrentStep()); }
    PhotoCore::IUndoManager& Manager() const
    {
        return *dynamic_cast<PhotoCore::PhotoCoreUndo&>(*undo).GetUndoManager();
    }
    std::vector<Words> ManagerSteps() const { return Testing::StoredUndoSteps(Manager()); }

    QTemporaryDir m_folder;
    Testing::TestCoreFactories factories;
    int names = 0;
    boost::intrusive_ptr<IPhotoCoreUndo> undo = Create();
    Testing::DrawerEventJournal journal;
};

TEST_F(PhotoCoreUndoTest, ANewEngineHasNoStepAndTakesPartInItsHistory)
{
    EXPECT_EQ(undo->GetStepCount(), 0u);
    EXPECT_EQ(Current(), -1);
    EXPECT_EQ(undo->GetMemoryUsage(), 0u);
    EXPECT_EQ(undo->GetMaskIndex(), -1);
    EXPECT_FALSE(undo->HasChanges());
    EXPECT_THROW(undo->GetStepFrame(CURRENT), std::out_of_range);

    undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
    EXPECT_EQ(ManagerSteps(), (std::vector<Words>{{"PhotoCoreUndo"}}));
    EXPECT_EQ(undo->GetDrawableFrameInfo().width, ENGINE_W);
    EXPECT_EQ(undo->GetVideoInfo(-1).height, ENGINE_H);
}

TEST_F(PhotoCoreUndoTest, TheSecondStepPublishesItsFrameTheVisibleShapesAndTheSavedState)
{
    undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
    EXPECT_EQ(journal.Changes(), Words{});
    undo->ApplyShape(RectangleShape(), nullptr);
    ShapeInfo hidden(PhotoCore::TextInfo::Create(IToolsId::TEXT));
    undo->ApplyShape(hidden, nullptr);
    undo->RemoveShapes(ShapeType::Text, false);
    journal.Clear();

    undo->AddStep(Edited("blur"), Image(1), nullptr, MaskInfo());
    EXPECT_EQ(journal.Changes(), (Words{"frame5", "shape5", "save"}));
    EXPECT_EQ(journal.shapes.at(0).shape.GetImpl().GetShapeType(), ShapeType::Rectangle);
    for (const std::string& file : journal.files)
        EXPECT_EQ(file, ENGINE_SOURCE);
    EXPECT_TRUE(undo->HasChanges());
}

TEST_F(PhotoCoreUndoTest, ANewStepAfterAnUndoDropsTheRedoStep)
{
    Steps({"a", "b"});
    undo->Undo();
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(undo->CanRedo());
    undo->AddStep(Edited("c"), Image(9), nullptr, MaskInfo());
    EXPECT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(Current(), 2);
    EXPECT_FALSE(undo->CanRedo());
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetPackageName(), "c");
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepFrame(CURRENT), Image(9)));
}

TEST_F(PhotoCoreUndoTest, TheImageAsOpenedIsNeverUndone)
{
    undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
    journal.Clear();
    undo->Undo();
    undo->Redo();
    EXPECT_TRUE(journal.events.empty());
    undo->AddStep(Edited("a"), Image(1), nullptr, MaskInfo());
    ASSERT_TRUE(undo->CanUndo());
    undo->Undo();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(ManagerSteps().size(), 2u);
}

TEST_F(PhotoCoreUndoTest, ASelectionIsUndoneBeforeItsStepAndRedoneBitForBit)
{
    Steps({"a"});
    const Frame selection = Mask(10, 20, 5, 8);
    undo->PushMask(selection->Copy(Proc::IDataVideo::COPY_MODE_DEEP), Box(10, 20, 5, 8));
    EXPECT_EQ(undo->GetMaskIndex(), 1);
    EXPECT_EQ(undo->GetMaskInfo(-1).crop, Proc::CropInfo(10, 20, 5, 8));
    EXPECT_EQ(undo->GetMaskPixelCount({}), 30u);
    EXPECT_TRUE(undo->HasChanges());

    journal.Clear();
    undo->Undo();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(undo->GetStepMask(CURRENT), nullptr);
    // The manager publishes what it held during the undo in its own order.
    EXPECT_EQ(journal.Changes(), (Words{"save", "tool-1", "frame3"}));
    undo->Undo();
    EXPECT_EQ(Current(), 0);
    EXPECT_FALSE(undo->CanUndo());

    undo->Redo();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(undo->GetStepMask(CURRENT), nullptr);
    undo->Redo();
    ASSERT_NE(undo->GetStepMask(CURRENT), nullptr);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepMask(CURRENT), selection));
    EXPECT_FALSE(undo->CanRedo());
}

TEST_F(PhotoCoreUndoTest, AMaskFrameIsRecordedOverItsSetPixelsOnly)
{
    Steps({"a"});
    undo->PushMaskFromFrame(Mask(0, 0, 0, 0));
    EXPECT_EQ(undo->GetMaskIndex(), 0);
    EXPECT_FALSE(undo->CanRedo());

    undo->PushMaskFromFrame(Mask(3, 7, 2, 4));
    EXPECT_EQ(undo->GetMaskIndex(), 1);
    EXPECT_EQ(undo->GetMaskInfo(-1).crop, Proc::CropInfo(3, 7, 2, 4));
    EXPECT_EQ(undo->GetMaskPixelCount({90}), 8u);
}

TEST_F(PhotoCoreUndoTest, AResetToTheOpenedImageRecordsItAndLeavesNoChange)
{
    undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
    EXPECT_FALSE(undo->HasChanges());
    undo->AddStep(Edited("blur"), Image(1), nullptr, MaskInfo());
    EXPECT_TRUE(undo->HasChanges());
    undo->ApplyShape(RectangleShape(), nullptr);
    journal.Clear();

    undo->Reset(PhotoCore::ResetSettings());
    EXPECT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(undo->GetVisibleShapesCount(ShapeType::All), 0u);
    const auto& package = undo->GetSettings(-1).SettingsEffects().PackageSettings();
    EXPECT_EQ(package.GetPackageName(), PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    EXPECT_EQ(package.GetPackageIndex(), 0u);
    EXPECT_EQ(package.GetEffectIndex(), 2u);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepFrame(CURRENT), Image(0)));
    EXPECT_NE(undo->GetStepFrame(CURRENT), undo->GetStepFrame(0));
    // The recorded step announces itself with the shape still shown, the
    // shape goes, the saved state is set, and the reset says what it was.
    EXPECT_EQ(journal.Changes(), (Words{"frame5", "shape5", "save", "shape0", "save", "save", "frame7", "save"}));
    EXPECT_FALSE(undo->HasChanges());

    // Outside a transaction the shape's removal is a step of its own, the
    // last one: undoing it shows the shape again.
    undo->Undo();
    EXPECT_EQ(undo->GetVisibleShapesCount(ShapeType::All), 1u);
    EXPECT_TRUE(undo->HasChanges());
}

TEST_F(PhotoCoreUndoTest, AResetToAToolStepKeepsTheCurrentToolAndPublishesKindSix)
{
    Steps({"a", "b"});
    journal.Clear();
    undo->Reset(PhotoCore::ResetSettings(1));
    EXPECT_EQ(undo->GetStepCount(), 4u);
    const auto& package = undo->GetSettings(-1).SettingsEffects().PackageSettings();
    EXPECT_EQ(package.GetPackageIndex(), 1u);
    EXPECT_EQ(package.GetCurrentToolID(), IToolsId::ADJUST);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepFrame(CURRENT), Image(1)));
    EXPECT_EQ(journal.Changes(), (Words{"frame5", "save", "save", "frame6", "save"}));
    // A reset made by a tool to a state of a tool is a change.
    EXPECT_TRUE(undo->HasChanges());
}

TEST_F(PhotoCoreUndoTest, ResetsOfToolsCountAsUnchangedOnlyWhenTheyLeadBackToTheOpenedImage)
{
    const auto reset = [](IToolsId::Value tool, uint32_t to) {
        SettingsCore settings = Opened();
        settings.SettingsEffects().PackageSettings().SetCurrentTool(tool);
        settings.SettingsEffects().PackageSettings().SetPackageIndex(to);
        return settings;
    };
    undo->AddStep(Opened(), Image(0), nullptr, MaskInfo());
    undo->AddStep(Edited("a"), Image(1), nullptr, MaskInfo());
    undo->AddStep(reset(IToolsId::ADJUST, 0), Image(0), nullptr, MaskInfo());
    EXPECT_FALSE(undo->HasChanges());
    undo->AddStep(reset(IToolsId::EFFECTS, 1), Image(1), nullptr, MaskInfo());
    EXPECT_TRUE(undo->HasChanges());
    // A stored session may name its resets in a circle: the answer still comes.
    undo->AddStep(reset(IToolsId::EFFECTS, 4), Image(1), nullptr, MaskInfo()); // itself
    EXPECT_TRUE(undo->HasChanges());
}

TEST_F(PhotoCoreUndoTest, AResetToTheCurrentStepClearsItsSelectionWithoutAStep)
{
    Steps({"a"});
    undo->PushMask(Mask(0, 4, 0, 4), Box(0, 4, 0, 4));
    undo->Reset(PhotoCore::ResetSettings(1));
    EXPECT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(undo->GetStepMask(CURRENT), nullptr);
    EXPECT_EQ(undo->GetMaskIndex(), 2);
    undo->Undo();
    EXPECT_NE(undo->GetStepMask(CURRENT), nullptr);
}

TEST_F(PhotoCoreUndoTest, AReplacedStepKeepsTheHistoryAsItWas)
{
    Steps({"a"});
    const std::vector<Words> before = ManagerSteps();
    journal.Clear();
    undo->AddFrameStep(Edited("a2"), Image(7), nullptr, MaskInfo());
    EXPECT_EQ(undo->GetStepCount(), 2u);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(ManagerSteps(), before);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepFrame(CURRENT), Image(7)));
    EXPECT_EQ(journal.Changes().at(0), "frame5");
}

TEST_F(PhotoCoreUndoTest, QueriesLookBackFromTheCurrentStep)
{
    Steps({"a", "b"});
    for (const char* package : {"a", "c", "d"}) {
        SettingsCore settings = Edited(package);
        settings.SettingsEffects().PackageSettings().SetPackageIndex(1);
        auto custom = boost::intrusive_ptr<PhotoCore::CustomFrameSettings>(new PhotoCore::CustomFrameSettings);
        custom->SetSettingsName("frame");
        settings.SetCustomFrameSettings(custom);
        undo->AddStep(settings, Image(3), nullptr, MaskInfo());
    }
    EXPECT_EQ(undo->GetLastNonCustomIndex(), 2u);
    EXPECT_EQ(undo->MatchCurrentCustomFrame("frame"), 5);
    EXPECT_EQ(undo->MatchCurrentCustomFrame("other"), -1);
    EXPECT_EQ(undo->MatchCurrentPackage("d"), 1);
    EXPECT_EQ(undo->MatchCurrentPackage("a"), -1); // an older step has it
    EXPECT_EQ(undo->FindSettings(Edited("a").SettingsEffects()), 1u);
    EXPECT_EQ(undo->FindSettings(Edited("d").SettingsEffects()), CURRENT); // the package index differs

    undo->Undo();
    undo->Undo();
    SettingsCore withIndex = Edited("d");
    withIndex.SettingsEffects().PackageSettings().SetPackageIndex(1);
    EXPECT_EQ(undo->FindSettings(withIndex.SettingsEffects()), CURRENT); // only in the redo tail

    undo->SetFileName("renamed.jpg");
    EXPECT_EQ(undo->GetSettings(1).SettingsGeneral().GetFileName(), ioPath("renamed.jpg"));
    EXPECT_NE(undo->GetSettings(3).SettingsGeneral().GetFileName(), ioPath("renamed.jpg"));
}

TEST_F(PhotoCoreUndoTest, AStepThatChangesNothingKeepsASavedImageSaved)
{
    // A tool's step: without one, an empty effect would stand for the image
    // as opened.
    const auto oneEffect = [](const std::string& classId) {
        SettingsCore settings(PhotoCore::IEffectSettings::CreateEffectSettings(classId));
        settings.SettingsEffects().PackageSettings().SetCurrentTool(IToolsId::ADJUST);
        return settings;
    };
    Steps({"a"});
    undo->SetSaved(true);
    undo->AddStep(oneEffect(Proc::SettingsEffectEmpty::CLASS_ID), Image(4), nullptr, MaskInfo());
    EXPECT_TRUE(undo->IsSaved());
    undo->AddStep(oneEffect(Proc::SettingsEffectBlur::CLASS_ID), Image(5), nullptr, MaskInfo());
    EXPECT_FALSE(undo->IsSaved());
    // The saved state belongs to the step: undoing shows it again.
    undo->Undo();
    EXPECT_TRUE(undo->IsSaved());
}

TEST_F(PhotoCoreUndoTest, AResetKeepingTheSourceSelectionCopiesEachOfItsChanges)
{
    Steps({"a"});
    undo->PushMask(Mask(0, 4, 0, 4), Box(0, 4, 0, 4));
    undo->PushMask(Mask(0, 8, 0, 4), Box(0, 8, 0, 4));
    undo->AddStep(Edited("b"), Image(2), nullptr, MaskInfo());
    ShapeInfo foreground(PhotoCore::ForegroundInfo::Create(IToolsId::BACKGROUND_ERASE));
    undo->ApplyShape(foreground, nullptr);

    PhotoCore::ResetSettings request(1);
    request.SetKeepSrcMask(true);
    undo->Reset(request);
    EXPECT_EQ(undo->GetMaskIndex(), 2);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepMask(CURRENT), Mask(0, 8, 0, 4)));
    // The cut-out is hidden but kept for the next one.
    const auto kept = undo->GetShapes(ShapeType::Foreground);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].GetImpl().visible);
    EXPECT_TRUE(kept[0].GetImpl().ToForegroundInfo().renderingSettings.InUse);

    // Each copied selection change is undone on its own before the step.
    undo->Undo(); // the foreground's removal
    undo->Undo();
    EXPECT_EQ(Current(), 3);
    EXPECT_TRUE(TestFrames::SamePicture(undo->GetStepMask(CURRENT), Mask(0, 4, 0, 4)));
}

struct MemoryRow
{
    const char* name;
    /// Heights of two gray frames 16384 pixels wide (rows of 16384 bytes)
    /// and of one 32 pixels wide (rows of 32 bytes), pushed as two steps.
    uint32_t bigRows;
    uint32_t smallRows;
    bool withFolder;
    bool swaps;
};

class PhotoCoreUndoMemoryTest : public PhotoCoreUndoTest, public testing::WithParamInterface<MemoryRow>
{};

TEST_P(PhotoCoreUndoMemoryTest, FramesAreSwappedOnceTheLimitIsReached)
{
    const MemoryRow& row = GetParam();
    if (!row.withFolder) {
        undo->UnregisterEventHandler(&journal);
        undo = IPhotoCoreUndo::Create(&factories, ioPath(), [this] { return "frame-" + std::to_string(names++); });
    }
    const auto gray = [&](uint32_t width, uint32_t height) {
        return PhotoCore::CoreUtil::CreateColorFrame(&factories, Proc::Color::Black(0), PIX_FMT_GRAY8,
                                                     Conf::FrameInfo{width, height});
    };
    Testing::LogCapture log(google::GLOG_WARNING);
    undo->AddStep(Opened(), gray(32, row.smallRows), nullptr, MaskInfo());
    undo->AddStep(Edited("big"), gray(16384, row.bigRows), nullptr, MaskInfo());
    const std::string expected =
        "Memory usage: " + std::to_string(32ull * row.smallRows + 16384ull * row.bigRows) + ". Swap required";
    EXPECT_EQ(log.Count(google::GLOG_WARNING, expected), row.swaps ? 1 : 0) << expected;
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "Swap required"), row.swaps ? 1 : 0);
    EXPECT_EQ(names > 0, row.swaps);
    if (row.swaps) {
        // Only the current step's frame stays in memory.
        for (int wait = 0; wait < 500 && undo->GetMemoryUsage() != 16384ull * row.bigRows; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(undo->GetMemoryUsage(), 16384ull * row.bigRows);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreUndoMemoryTest,
                         testing::Values(MemoryRow{"AtTheLimit", 15999, 512, true, true},
                                         MemoryRow{"OneRowBelow", 15999, 511, true, false},
                                         MemoryRow{"AtTheLimitWithoutFolder", 15999, 512, false, false}),
                         Testing::RowName());

TEST_F(PhotoCoreUndoTest, TheSavedHistoryComesBackAndUndoesAsBefore)
{
    Steps({"a"});
    undo->PushMask(Mask(10, 20, 5, 8), Box(10, 20, 5, 8));
    undo->AddStep(Edited("b"), Image(2), nullptr, MaskInfo());
    undo->ApplyShape(RectangleShape(), nullptr);
    undo->ApplyShape(ShapeInfo(PhotoCore::TextInfo::Create(IToolsId::TEXT)), nullptr);

    Core::Property node("Undo");
    undo->Serialize(PhotoUtil::SerializerProperty::Create(node));
    const auto stored = PhotoUtil::SerializerProperty::Create(node);
    const auto items = stored->GetCollection("Items");
    ASSERT_EQ(items->Count(), 3u);
    EXPECT_TRUE(items->GetItem(1)->HasKey("Info"));
    EXPECT_TRUE(items->GetItem(1)->HasKey("FrameIndex"));
    EXPECT_TRUE(items->GetItem(1)->HasKey("Mask"));
    // What a session may also hold: a step of a participant this engine does
    // not have, and a histogram entry for a value no mask byte can hold.
    stored->GetChild("UndoManager")
        ->GetCollection("Storage")
        ->Add()
        ->CreateCollection("ItemList")
        ->Set("Item", std::string("Item_99999999"));
    const auto detail = stored->GetCollection("Items")
                            ->GetItem(1)
                            ->GetChild("Mask")
                            ->GetChild("MaskCounter")
                            ->GetCollection("PixelCountDetail")
                            ->Add();
    detail->Set("PixelCountDetailId", uint64_t{300});
    detail->Set("PixelCountDetailVal", uint64_t{7});

    const auto restored = Create();
    restored->Deserialize(PhotoUtil::SerializerProperty::Create(node));
    const auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(restored->GetStepCount(), undo->GetStepCount());
        EXPECT_EQ(restored->GetCurrentStep(), undo->GetCurrentStep());
        EXPECT_EQ(restored->GetMaskIndex(), undo->GetMaskIndex());
        EXPECT_EQ(restored->GetMaskPixelCount({}), undo->GetMaskPixelCount({}));
        EXPECT_EQ(restored->GetVisibleShapesCount(ShapeType::All), undo->GetVisibleShapesCount(ShapeType::All));
        EXPECT_EQ(restored->CanUndo(), undo->CanUndo());
        EXPECT_TRUE(TestFrames::SamePicture(restored->GetStepFrame(CURRENT), undo->GetStepFrame(CURRENT)));
    };
    same("restored");
    EXPECT_EQ(restored->GetDrawableFrameInfo().width, ENGINE_W);
    const auto shapes = restored->GetVisibleShapes(ShapeType::All);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(shapes[0] == undo->GetVisibleShapes(ShapeType::All)[0]);
    // The two shapes, then the last step: the selection of the step before
    // is back, then it goes too.
    for (int i = 1; i <= 4; ++i) {
        undo->Undo();
        restored->Undo();
        same(("undo " + std::to_string(i)).c_str());
        if (i == 3) {
            EXPECT_EQ(restored->GetMaskPixelCount({90}), 30u);
        }
    }
    EXPECT_EQ(restored->GetStepMask(CURRENT), nullptr);
}

TEST_F(PhotoCoreUndoTest, AStoredIndexOutsideItsListFailsTheRestore)
{
    Steps({"a"});
    Core::Property node("Undo");
    undo->Serialize(PhotoUtil::SerializerProperty::Create(node));
    PhotoUtil::SerializerProperty::Create(node)->GetCollection("Items")->GetItem(1)->Set("FrameIndex", uint64_t{40});
    const auto restored = Create();
    try {
        restored->Deserialize(PhotoUtil::SerializerProperty::Create(node));
        ADD_FAILURE() << "nothing thrown";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::TEMP_STORAGE_ERROR);
    }
}

} // namespace
