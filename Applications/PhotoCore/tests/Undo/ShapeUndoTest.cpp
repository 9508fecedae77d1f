// The shape histories: the name and first two steps of a new shape, its undo
// and redo events, the saved state of a deletion; the collection's positions
// and stacking order, steps of the undo manager, removal in one transaction,
// updates without a step, text resets, and the stored collection.
#include "Applications/PhotoCore/Undo/ShapeUndo.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "Applications/PhotoCore/Undo/ShapeUndoItem.h"
#include "Applications/PhotoCore/Undo/UndoManager.h"
#include "Applications/PhotoCore/tests/Undo/DrawerEventJournal.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::ShapeInfo;
using PhotoCore::ShapeType;
using PhotoCore::ShapeUndo;
using PhotoCore::ShapeUndoItem;

namespace {

constexpr double MIDDLE_Z = 1073741723.5;
constexpr double TOP_Z = 2147483547.0;

ShapeInfo Rectangle(IToolsId::Value tool = IToolsId::ADJUST, double z = 0.0)
{
    ShapeInfo shape(PhotoCore::RectangleInfo::Create(tool));
    shape.GetImpl().SetCurrentTool(tool);
    shape.GetImpl().zValue = z;
    return shape;
}

ShapeInfo Text()
{
    ShapeInfo shape(PhotoCore::TextInfo::Create(IToolsId::TEXT));
    shape.GetImpl().ToTextInfo().renderingSettings.LayoutWidth = 120.0;
    shape.GetImpl().ToTextInfo().renderingSettings.LayoutHeight = 30.0;
    return shape;
}

class ShapeUndoTest : public testing::Test
{
protected:
    ShapeUndoTest()
    {
        manager->GetTransactionManager()->RegisterDrawerEventHandler(&managed);
        shapes.RegisterEventHandler(&journal);
        // As in the engine, the shapes' events reach the manager.
        shapes.RegisterEventHandler(dynamic_cast<PhotoCore::IDrawerEventHandler*>(manager.get()));
    }
    ~ShapeUndoTest() override
    {
        shapes.UnregisterEventHandler(dynamic_cast<PhotoCore::IDrawerEventHandler*>(manager.get()));
        shapes.UnregisterEventHandler(&journal);
        manager->GetTransactionManager()->UnregisterDrawerEventHandler(&managed);
    }

    /// The shape at the position as the collection now holds it.
    ShapeInfo At(uint32_t position) const { return shapes.GetShapeInfo(position, -1); }
    std::vector<std::string> StoredNames() const
    {
        Core::Property node("Shape");
        shapes.Serialize(PhotoUtil::SerializerProperty::Create(node));
        const auto items = PhotoUtil::SerializerProperty::Create(node)->GetCollection("Items");
        std::vector<std::string> names;
        for (uint64_t i = 0; items && i < items->Count(); ++i)
            names.push_back(items->GetItem(i)->Get("Name", std::string()));
        return names;
    }

    Testing::TestCoreFactories factories;
    PhotoCore::FrameStorage storage{&factories, ioPath(), {}};
    boost::intrusive_ptr<PhotoCore::IUndoManager> manager = PhotoCore::UndoManager::Create(&storage);
    ShapeUndo shapes{&storage, manager};
    Testing::DrawerEventJournal journal;
    Testing::DrawerEventJournal managed;
};

TEST(ShapeUndoItemTest, ANewShapeStartsHiddenAndSavedThenShows)
{
    Testing::TestCoreFactories factories;
    PhotoCore::FrameStorage storage(&factories, ioPath(), {});
    ShapeInfo shape = Rectangle();
    shape.GetImpl().index = 5;
    ShapeUndoItem item(&storage, shape);
    Testing::DrawerEventJournal journal;
    item.RegisterEventHandler(&journal);

    EXPECT_EQ(item.GetName(), "Item_00000005");
    ASSERT_EQ(item.GetCount(), 2u);
    EXPECT_EQ(item.GetCurrentIndex(), 1);
    EXPECT_FALSE(item.GetItem(0).GetInfo().GetImpl().visible);
    EXPECT_TRUE(item.GetItem(0).GetInfo().GetImpl().IsSaved());
    EXPECT_TRUE(item.GetItem(1).GetInfo() == shape);

    item.Undo();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"shape3", "save", "tool0"}));
    EXPECT_FALSE(journal.shapes.at(0).shape.GetImpl().visible);
    EXPECT_EQ(journal.files.at(0), "Applications/PhotoCore/Undo/ShapeUndoItem");
    journal.Clear();
    item.Undo(); // at the first step: nothing
    EXPECT_TRUE(journal.events.empty());

    item.Redo();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"shape4", "save", "tool0"}));
    EXPECT_TRUE(journal.shapes.at(0).shape.GetImpl().visible);
    journal.Clear();
    item.Redo();
    EXPECT_TRUE(journal.events.empty());
    item.UnregisterEventHandler(&journal);

    shape.GetImpl().index = 123456789;
    EXPECT_EQ(ShapeUndoItem(&storage, shape).GetName(), "Item_123456789");
}

struct DeletionRow
{
    const char* name;
    /// Saved flags of the steps pushed after creation, before the deletion;
    /// 'v' visible unsaved, 'S' visible saved, 'h' hidden.
    std::string before;
    bool deletionSaved;
};

class ShapeDeletionTest : public testing::TestWithParam<DeletionRow>
{};

TEST_P(ShapeDeletionTest, ADeletionIsSavedOnlyWhenTheSavedDocumentLackedTheShape)
{
    Testing::TestCoreFactories factories;
    PhotoCore::FrameStorage storage(&factories, ioPath(), {});
    ShapeInfo shape = Rectangle();
    shape.GetImpl().index = 0;
    ShapeUndoItem item(&storage, shape);
    for (char kind : GetParam().before) {
        ShapeInfo step(shape.GetImpl());
        step.GetImpl().visible = kind != 'h';
        step.GetImpl().SetSaved(kind == 'S');
        item.Push(step);
    }
    ShapeInfo deleted(shape.GetImpl());
    deleted.GetImpl().Remove(false);
    item.Push(deleted);
    EXPECT_EQ(item.IsSaved(), GetParam().deletionSaved);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShapeDeletionTest,
                         testing::Values(DeletionRow{"CreatedThenDeletedBeforeAnySave", "", true},
                                         DeletionRow{"EditedAndDeletedBeforeAnySave", "v", true},
                                         DeletionRow{"DeletingAShapeTheSavedDocumentShows", "S", false},
                                         DeletionRow{"DeletingASavedShapeEditedSince", "Sv", false},
                                         DeletionRow{"DeletingRightAfterAHiddenStep", "Sh", true},
                                         DeletionRow{"ShownAgainAfterASavedDeletion", "Shv", true}),
                         Testing::RowName());

TEST_F(ShapeUndoTest, NewShapesTakeTheNextPositionOneAboveTheTopmostVisibleShape)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    EXPECT_EQ(At(0).GetImpl().index, 0);
    EXPECT_DOUBLE_EQ(At(0).GetImpl().zValue, MIDDLE_Z);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Item_00000000"});

    shapes.ApplyShape(Rectangle(), nullptr);
    EXPECT_EQ(At(1).GetImpl().index, 1);
    EXPECT_DOUBLE_EQ(At(1).GetImpl().zValue, MIDDLE_Z + 1.0);

    shapes.ApplyShape(Rectangle(IToolsId::ADJUST, 5.0), nullptr);
    EXPECT_DOUBLE_EQ(At(2).GetImpl().zValue, 5.0);
    shapes.ApplyShape(Rectangle(IToolsId::ADJUST, 0.000001), nullptr);
    EXPECT_DOUBLE_EQ(At(3).GetImpl().zValue, MIDDLE_Z + 2.0);

    // Deleted shapes do not count.
    shapes.RemoveShapes(ShapeType::All, false);
    shapes.ApplyShape(Rectangle(), nullptr);
    EXPECT_DOUBLE_EQ(At(4).GetImpl().zValue, MIDDLE_Z);
    EXPECT_EQ(shapes.GetShapesCount(ShapeType::All), 5u);
    EXPECT_EQ(shapes.GetVisibleShapesCount(ShapeType::All), 1u);
}

TEST_F(ShapeUndoTest, AShapeAboveTheTopmostAllowedStaysAtTheTopAndIsLogged)
{
    shapes.ApplyShape(Rectangle(IToolsId::ADJUST, TOP_Z), nullptr);
    Testing::LogCapture log(google::GLOG_ERROR);
    shapes.ApplyShape(Rectangle(), nullptr);
    EXPECT_DOUBLE_EQ(At(1).GetImpl().zValue, TOP_Z);
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "ZValue for new ShapeInfo item is greater than maximum allowed! Shape "
                                            "items count is 1."),
              1);
}

TEST_F(ShapeUndoTest, EveryEditIsAStepOfTheManagerAndAnEqualValueIsNone)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"shape0", "save"}));
    EXPECT_EQ(journal.files.at(0), "Applications/PhotoCore/Undo/ShapeUndo");
    journal.Clear();

    shapes.ApplyShape(At(0), nullptr); // unchanged
    EXPECT_TRUE(journal.events.empty());
    EXPECT_EQ(shapes.GetShapeUndoIndex(0), 1u);

    ShapeInfo moved(At(0).GetImpl());
    moved.GetImpl().position.x = 0.75;
    shapes.ApplyShape(moved, nullptr);
    EXPECT_EQ(shapes.GetShapeUndoIndex(0), 2u);
    EXPECT_FALSE(shapes.IsSaved());

    manager->Undo();
    EXPECT_EQ(shapes.GetShapeUndoIndex(0), 1u);
    EXPECT_TRUE(manager->CanRedo());
    // An edit after an undo drops the redo steps of every stack first.
    ShapeInfo again(At(0).GetImpl());
    again.GetImpl().position.y = 0.25;
    shapes.ApplyShape(again, nullptr);
    EXPECT_FALSE(manager->CanRedo());
    EXPECT_EQ(shapes.GetShapeInfo(0, -1).GetImpl().position.y, 0.25);
    manager->Undo();
    EXPECT_EQ(shapes.GetShapeInfo(0, -1).GetImpl().position.y, 0.5);
}

TEST_F(ShapeUndoTest, FramesFollowTheStepsThatGiveThem)
{
    const auto picture = Testing::TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    shapes.ApplyShape(Rectangle(), picture);
    EXPECT_EQ(shapes.GetShapeFrameIndex(0, 0), shapes.GetShapeFrameIndex(0, 1));
    EXPECT_EQ(shapes.GetShapeFrame(0, -1), picture);
    EXPECT_EQ(shapes.GetVideoInfo(0).width, 4u);

    ShapeInfo moved(At(0).GetImpl());
    moved.GetImpl().position.x = 0.5;
    shapes.ApplyShape(moved, nullptr); // keeps the previous frame
    EXPECT_EQ(shapes.GetShapeFrame(0, -1), picture);
    shapes.PushShape(moved); // a step without frame
    EXPECT_EQ(shapes.GetShapeFrameIndex(0, -1), 0xFFFFFFFFu);
    EXPECT_EQ(shapes.GetShapeFrame(0, -1), nullptr);
    EXPECT_THROW(shapes.GetShapeInfo(1, -1), std::out_of_range);
    EXPECT_THROW(shapes.GetShapeInfo(0, 7), std::out_of_range);
    EXPECT_THROW(shapes.SetDrawableFrameInfo({}), std::logic_error);
}

TEST_F(ShapeUndoTest, RemovingShapesIsOneStepAndRemovingNoneIsNothing)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    shapes.ApplyShape(Text(), nullptr);
    shapes.ApplyShape(Rectangle(), nullptr);
    journal.Clear();
    managed.Clear();

    shapes.RemoveShapes(ShapeType::Ellipse, false);
    EXPECT_TRUE(journal.events.empty());
    EXPECT_TRUE(managed.events.empty());

    shapes.RemoveShapes(ShapeType::Rectangle, false);
    EXPECT_EQ(shapes.GetVisibleShapesCount(ShapeType::All), 1u);
    EXPECT_EQ(shapes.GetShapeUndoIndex(0), 2u);
    EXPECT_EQ(shapes.GetShapeUndoIndex(2), 2u);
    // The manager published once, after the one transaction.
    EXPECT_EQ(managed.Changes(), (std::vector<std::string>{"save", "shape0", "shape0"}));

    manager->Undo();
    EXPECT_EQ(shapes.GetVisibleShapesCount(ShapeType::All), 3u);
}

TEST_F(ShapeUndoTest, AnUpdateReplacesTheCurrentValueWithoutAStep)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    managed.Clear();
    ShapeInfo changed(At(0).GetImpl());
    changed.GetImpl().position.x = 0.3;
    shapes.UpdateShape(changed, nullptr);
    EXPECT_EQ(shapes.GetShapeUndoIndex(0), 1u);
    EXPECT_EQ(managed.Changes(), (std::vector<std::string>{"shape0", "save"}));
    EXPECT_FALSE(manager->CanRedo());
    EXPECT_EQ(At(0).GetImpl().position.x, 0.3);
}

TEST_F(ShapeUndoTest, ATextResetClearsTheLayoutOfEveryStepOnce)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    shapes.ApplyShape(Text(), nullptr);
    journal.Clear();
    shapes.ResetTextOffsets();
    EXPECT_EQ(journal.events, std::vector<std::string>{"shape8"});
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(shapes.GetShapeInfo(1, step).GetImpl().ToTextInfo().renderingSettings.LayoutWidth, 0.0);
        EXPECT_EQ(shapes.GetShapeInfo(1, step).GetImpl().ToTextInfo().renderingSettings.LayoutHeight, 0.0);
    }
}

TEST_F(ShapeUndoTest, StoredShapesComeBackWithTheirNamesAndStepsAndUndoAgain)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    shapes.ApplyShape(Rectangle(IToolsId::TEXT), nullptr);
    shapes.ApplyShape(Rectangle(IToolsId::EFFECTS), nullptr);
    Core::Property node("Shape");
    shapes.Serialize(PhotoUtil::SerializerProperty::Create(node));
    Core::Property history("UndoManager");
    manager->Serialize(PhotoUtil::SerializerProperty::Create(history));

    PhotoCore::FrameStorage otherStorage(&factories, ioPath(), {});
    const auto otherManager = PhotoCore::UndoManager::Create(&otherStorage);
    ShapeUndo restored(&otherStorage, otherManager);
    restored.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    otherManager->Deserialize(PhotoUtil::SerializerProperty::Create(history));

    ASSERT_EQ(restored.GetShapesCount(ShapeType::All), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(restored.GetShapeInfo(i, -1) == shapes.GetShapeInfo(i, -1)) << i;
        EXPECT_EQ(restored.GetShapeUndoIndex(i), 1u);
    }
    // The manager found every restored stack by its name.
    otherManager->Undo();
    EXPECT_EQ(restored.GetVisibleShapesCount(ShapeType::All), 2u);
    EXPECT_EQ(restored.GetShapeInfo(2, -1).GetImpl().visible, false);
}

} // namespace

namespace {

TEST_F(ShapeUndoTest, StoredHistoriesWithoutCurrentStepCountAsNoShapeAndAStepWithoutShapeFails)
{
    shapes.ApplyShape(Rectangle(), nullptr);
    shapes.ApplyShape(Rectangle(), nullptr);
    Core::Property node("Shape");
    shapes.Serialize(PhotoUtil::SerializerProperty::Create(node));
    const auto history = [&](uint64_t shape) {
        return PhotoUtil::SerializerProperty::Create(node)->GetCollection("Items")->GetItem(shape)->GetChild("Data");
    };
    history(1)->Set("Index", 0xFFFFFFFFu);

    PhotoCore::FrameStorage otherStorage(&factories, ioPath(), {});
    ShapeUndo restored(&otherStorage, PhotoCore::UndoManager::Create(&otherStorage));
    restored.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(restored.GetShapesCount(ShapeType::All), 1u);
    EXPECT_EQ(restored.GetVisibleShapes(ShapeType::All).size(), 1u);
    EXPECT_THROW(restored.GetShapeInfo(1, -1), std::out_of_range);
    ShapeInfo added = Rectangle();
    restored.ApplyShape(added, nullptr);
    EXPECT_DOUBLE_EQ(restored.GetShapeInfo(2, -1).GetImpl().zValue, MIDDLE_Z + 1.0);

    history(1)->GetCollection("Items")->GetItem(0)->Set("Info", std::string("no shape"));
    ShapeUndo failing(&otherStorage, PhotoCore::UndoManager::Create(&otherStorage));
    EXPECT_THROW(failing.Deserialize(PhotoUtil::SerializerProperty::Create(node)), PhotoCore::PhotoCoreException);
    EXPECT_EQ(failing.GetShapesCount(ShapeType::All), 1u);
}

} // namespace
