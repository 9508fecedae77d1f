// The undo manager: steps of participants, transactions (also nested ones),
// the events it holds and merges while a transaction or a replay runs, the
// redo history it discards with the frames only that history used, and the
// steps it stores and restores by participant name.
#include "Applications/PhotoCore/Undo/UndoManager.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IMultiUndoItem.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "Applications/PhotoCore/tests/Undo/StoredUndoSteps.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::IDrawerEventHandler;
using PhotoCore::IUndoManager;
using PhotoCore::UndoManager;
using Journal = std::vector<std::string>;
using Steps = std::vector<std::vector<std::string>>;

namespace {

/// A participant that writes its calls into a journal.
class Participant : public PhotoCore::IMultiUndoItem
{
public:
    Participant(Journal& journal, std::string name, uint32_t maxFrame = 0xFFFFFFFFu)
        : maxFrame(maxFrame), m_journal(journal), m_name(std::move(name))
    {
    }

    void Undo() override
    {
        m_journal.push_back(m_name + ".Undo");
        if (onReplay)
            onReplay();
    }
    void Redo() override
    {
        m_journal.push_back(m_name + ".Redo");
        if (onReplay)
            onReplay();
    }
    const std::string& GetName() const override { return m_name; }
    void DiscardRedo() override { m_journal.push_back(m_name + ".DiscardRedo"); }
    uint32_t GetMaxFrameIndex() const override { return maxFrame; }

    uint32_t maxFrame;
    std::function<void()> onReplay;

private:
    Journal& m_journal;
    std::string m_name;
};

/// A handler that writes what reaches it into a journal.
class UndoManagerRecorder : public PhotoCore::DrawerEventHandler
{
public:
    Journal events;

protected:
    void OnUndo(const DrawerEventUndo& e) override
    {
        EXPECT_EQ(e.file, "Applications/PhotoCore/Undo/UndoManager");
        events.push_back("undo");
    }
    void OnFrame(const DrawerEventFrame& e) override
    {
        events.push_back("frame" + std::to_string(e.status) + "@" + std::to_string(e.line));
    }
    void OnChangeToSave(const DrawerEventChangeToSave& e) override
    {
        events.push_back("save@" + std::to_string(e.line));
    }
    void OnFrameTemporary(const DrawerEventFrameTemporary&) override { events.push_back("temporary"); }
    void OnForeground(const DrawerEventForeground&) override { events.push_back("foreground"); }
    void OnToolIdChange(const DrawerEventToolIdChange& e) override
    {
        events.push_back("tool" + std::to_string(e.toolId));
    }
    void OnChangeShapeItem(const DrawerEventShapeItem& e) override
    {
        events.push_back("shape" + std::to_string(e.changeKind));
    }
};

class UndoManagerTest : public testing::Test
{
protected:
    UndoManagerTest() { Transactions().RegisterDrawerEventHandler(&recorder); }
    ~UndoManagerTest() override { Transactions().UnregisterDrawerEventHandler(&recorder); }

    PhotoCore::IUndoTransactionManager& Transactions() { return *manager->GetTransactionManager(); }
    IDrawerEventHandler& Events() { return dynamic_cast<IDrawerEventHandler&>(*manager); }

    static Core::Property Stored(const IUndoManager& manager)
    {
        Core::Property node("UndoManager");
        manager.Serialize(PhotoUtil::SerializerProperty::Create(node));
        return node;
    }

    static Steps StepsOf(const IUndoManager& manager) { return Testing::StoredUndoSteps(manager); }

    /// Makes the manager truncate the storage, filled with six frames.
    void ManagerOverSixFrames()
    {
        for (int i = 0; i < 6; ++i)
            storage.AddFrame(Testing::TestFrames::Make(PIX_FMT_GRAY8, 2, 2));
        manager = UndoManager::Create(&storage);
        Transactions().RegisterDrawerEventHandler(&recorder);
    }

    static int IndexOf(const IUndoManager& manager)
    {
        return static_cast<int>(Core::GetValue<int64_t>(Stored(manager)["Index"]));
    }

    Testing::TestCoreFactories factories;
    PhotoCore::FrameStorage storage{&factories, ioPath(), {}};
    Journal journal;
    Participant a{journal, "A"};
    Participant b{journal, "B"};
    Participant c{journal, "C"};
    UndoManagerRecorder recorder;
    boost::intrusive_ptr<IUndoManager> manager = UndoManager::Create(nullptr);
};

TEST_F(UndoManagerTest, ANewManagerHasNothingToReplayAndStoresAnEmptyHistory)
{
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_FALSE(manager->CanRedo());
    EXPECT_FALSE(Transactions().IsTransactionStarted());
    const Core::Property node = Stored(*manager);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Index"]), -1);
    EXPECT_EQ(node["Storage"].Count(), 0u);
    EXPECT_EQ(node["ToolName"].GetString(), "NONE");
}

TEST_F(UndoManagerTest, APushAfterAnUndoDropsTheRedoSteps)
{
    manager->PushItem(&a);
    EXPECT_EQ(recorder.events, (Journal{"undo"}));
    EXPECT_FALSE(manager->CanUndo());
    manager->PushItem(&b);
    manager->Undo();
    EXPECT_EQ(journal, (Journal{"B.Undo"}));
    EXPECT_TRUE(manager->CanRedo());
    manager->PushItem(&c);
    EXPECT_EQ(StepsOf(*manager), (Steps{{"A"}, {"C"}}));
    EXPECT_EQ(IndexOf(*manager), 1);
    EXPECT_FALSE(manager->CanRedo());
    EXPECT_TRUE(manager->CanUndo());
}

TEST_F(UndoManagerTest, ATransactionIsOneStepReplayedInOrder)
{
    manager->PushItem(&a);
    recorder.events.clear();
    Transactions().StartTransaction();
    manager->PushItem(&a);
    manager->PushItem(&b);
    manager->PushItem(&c);
    EXPECT_TRUE(recorder.events.empty());
    Transactions().CommitTransaction();
    EXPECT_EQ(recorder.events, (Journal{"undo"}));
    EXPECT_EQ(StepsOf(*manager), (Steps{{"A"}, {"A", "B", "C"}}));

    manager->Undo();
    EXPECT_EQ(journal, (Journal{"C.Undo", "B.Undo", "A.Undo"}));
    journal.clear();
    manager->Redo();
    EXPECT_EQ(journal, (Journal{"A.Redo", "B.Redo", "C.Redo"}));
}

// The mended fault: an inner begin used to restart the transaction and forget
// what the outer one had gathered.
TEST_F(UndoManagerTest, AnInnerTransactionJoinsTheOuterOne)
{
    manager->PushItem(&c);
    recorder.events.clear();
    {
        PhotoCore::RAII::UndoTransactionGuard outer(Transactions(), true);
        manager->PushItem(&a);
        {
            PhotoCore::RAII::UndoTransactionGuard inner(Transactions(), true);
            manager->PushItem(&b);
        }
        EXPECT_TRUE(Transactions().IsTransactionStarted());
        {
            PhotoCore::RAII::UndoTransactionGuard innerRollback(Transactions(), false);
        }
        EXPECT_TRUE(Transactions().IsTransactionStarted());
        manager->PushItem(&c);
        EXPECT_TRUE(recorder.events.empty());
    }
    EXPECT_FALSE(Transactions().IsTransactionStarted());
    EXPECT_EQ(StepsOf(*manager), (Steps{{"C"}, {"A", "B", "C"}}));
    EXPECT_EQ(recorder.events, (Journal{"undo"}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(UndoManagerTest, ARollbackUndoesWhatTheTransactionGatheredNewestFirst)
{
    manager->PushItem(&c);
    Transactions().StartTransaction();
    manager->PushItem(&a);
    manager->PushItem(&b);
    Transactions().RollbackTransaction();
    EXPECT_EQ(journal, (Journal{"B.Undo", "A.Undo"}));
    EXPECT_EQ(StepsOf(*manager), (Steps{{"C"}}));
    EXPECT_EQ(IndexOf(*manager), 0);
    EXPECT_FALSE(Transactions().IsTransactionStarted());
}

TEST_F(UndoManagerTest, EventsOfATransactionAreMergedAndPublishedAtCommit)
{
    Transactions().StartTransaction();
    Events().HandleFrame({{"F", "", 1}, 5});
    Events().HandleToolIdChange({{"T", "", 2}, PhotoCore::IToolsId::NONE});
    Events().HandleFrame({{"F", "", 3}, 5});
    Events().HandleChangeShapeItem({{"S", "", 4}, {}, 0});
    Events().HandleChangeToSave({{"C", "", 5}});
    Events().HandleToolIdChange({{"T", "", 6}, PhotoCore::IToolsId::COPYPASTE});
    Events().HandleFrame({{"F", "", 7}, 2});
    Events().HandleChangeToSave({{"C", "", 8}});
    Events().HandleToolIdChange({{"T", "", 9}, PhotoCore::IToolsId::SCIENCE});
    Events().HandleChangeShapeItem({{"S", "", 10}, {}, 8});
    Events().HandleFrameTemporary({{"P", "", 11}, nullptr});
    Events().HandleForeground({{"G", "", 12}, nullptr});
    manager->PushItem(&a);
    EXPECT_EQ(recorder.events, (Journal{"temporary", "foreground"}));
    Transactions().CommitTransaction();
    EXPECT_EQ(recorder.events, (Journal{"temporary", "foreground", "undo", "save@8", "tool3", "frame5@1", "frame2@7",
                                        "shape0", "shape8"}));
}

TEST_F(UndoManagerTest, ReplaysHoldTheEventsOfTheParticipants)
{
    manager->PushItem(&a);
    manager->PushItem(&b);
    recorder.events.clear();
    bool startedInside = false;
    b.onReplay = [&] {
        startedInside = Transactions().IsTransactionStarted();
        Events().HandleFrame({{"B", "", 3}, 3});
        Events().HandleFrame({{"B", "", 4}, 3});
    };
    manager->Undo();
    EXPECT_TRUE(startedInside);
    EXPECT_FALSE(Transactions().IsTransactionStarted());
    EXPECT_EQ(recorder.events, (Journal{"undo", "frame3@3"}));
}

// A participant that fails still lets the events held so far out, and the
// manager leaves its replay state.
TEST_F(UndoManagerTest, AFailingParticipantEndsTheReplay)
{
    manager->PushItem(&a);
    manager->PushItem(&b);
    recorder.events.clear();
    b.onReplay = [&] {
        Events().HandleFrame({{"B", "", 3}, 3});
        throw std::runtime_error("undo failed");
    };
    EXPECT_THROW(manager->Undo(), std::runtime_error);
    EXPECT_FALSE(Transactions().IsTransactionStarted());
    EXPECT_EQ(recorder.events, (Journal{"frame3@3"}));
    EXPECT_TRUE(manager->CanUndo());
}

TEST_F(UndoManagerTest, DiscardRedoDropsTheRedoStepsAndTheFramesOnlyTheyUsed)
{
    ManagerOverSixFrames();
    a.maxFrame = 1;
    b.maxFrame = 3;
    c.maxFrame = 5;
    manager->PushItem(&a);
    manager->PushItem(&b);
    manager->PushItem(&c);
    manager->PushItem(&a);
    manager->Undo();
    manager->Undo();
    journal.clear();

    manager->DiscardRedo();

    EXPECT_EQ(journal, (Journal{"A.DiscardRedo", "B.DiscardRedo", "C.DiscardRedo"}));
    EXPECT_EQ(storage.GetCount(), 4u);
    EXPECT_EQ(StepsOf(*manager), (Steps{{"A"}, {"B"}}));
    EXPECT_FALSE(manager->CanRedo());
}

TEST_F(UndoManagerTest, DiscardRedoKeepsTheFramesOfAnOpenTransaction)
{
    ManagerOverSixFrames();
    a.maxFrame = 1;
    c.maxFrame = 0xFFFFFFFFu;
    manager->PushItem(&a);
    manager->PushItem(&c);
    manager->Undo();
    Transactions().StartTransaction();
    b.maxFrame = 4;
    manager->PushItem(&b);
    manager->DiscardRedo();
    EXPECT_EQ(storage.GetCount(), 5u);
    Transactions().CommitTransaction();
    EXPECT_EQ(StepsOf(*manager), (Steps{{"A"}, {"B"}}));
}

class UndoManagerRestore : public UndoManagerTest
{
protected:
    /// A manager with A, B and C registered, restored from the node.
    boost::intrusive_ptr<IUndoManager> Restored(const Core::Property& node)
    {
        boost::intrusive_ptr<IUndoManager> restored = UndoManager::Create(nullptr);
        restored->GetTransactionManager()->RegisterDrawerEventHandler(&restoredEvents);
        for (Participant* p : {&a, &b, &c})
            restored->RegisterItem(p);
        Core::Property copy(node);
        restored->Deserialize(PhotoUtil::SerializerProperty::Create(copy));
        return restored;
    }

    static Core::Property Storing(const Steps& steps, int64_t index)
    {
        Core::Property node("UndoManager");
        node.SetChild("ToolName", "TEXT");
        node.SetChild("Index", index);
        Core::Property& storage = node.SetChild("Storage");
        for (const auto& step : steps) {
            Core::Property element;
            Core::Property& list = element.SetChild("ItemList");
            for (const std::string& name : step) {
                Core::Property item;
                item.SetChild("Item", name);
                list.Add(std::move(item));
            }
            storage.Add(std::move(element));
        }
        return node;
    }

    UndoManagerRecorder restoredEvents;
};

TEST_F(UndoManagerRestore, GivesBackStepsPositionAndRedoSteps)
{
    manager->PushItem(&a);
    Transactions().StartTransaction();
    manager->PushItem(&b);
    manager->PushItem(&c);
    Transactions().CommitTransaction();
    manager->PushItem(&c);
    manager->Undo();
    const auto restored = Restored(Stored(*manager));
    EXPECT_EQ(StepsOf(*restored), (Steps{{"A"}, {"B", "C"}, {"C"}}));
    EXPECT_EQ(IndexOf(*restored), 1);
    EXPECT_TRUE(restored->CanRedo());
    EXPECT_EQ(restoredEvents.events, (Journal{"undo", "undo", "undo"}));
}

struct RestoreRow
{
    const char* name;
    Steps stored;
    int64_t index;
    Steps steps;
    int position;
};

class UndoManagerRestores : public UndoManagerRestore, public testing::WithParamInterface<RestoreRow>
{};

// Names without a registered participant are skipped; a step left empty goes,
// and the position stays on the step it named, or the last kept one before it.
TEST_P(UndoManagerRestores, OnlyWhatItsParticipantsCanReplay)
{
    const auto restored = Restored(Storing(GetParam().stored, GetParam().index));
    EXPECT_EQ(StepsOf(*restored), GetParam().steps);
    EXPECT_EQ(IndexOf(*restored), GetParam().position);
    EXPECT_EQ(restored->GetCurrentToolID(), PhotoCore::IToolsId::TEXT);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, UndoManagerRestores,
    testing::Values(RestoreRow{"AllKnown", {{"A"}, {"B", "C"}}, 1, {{"A"}, {"B", "C"}}, 1},
                    RestoreRow{"UnknownNameSkipped", {{"A"}, {"X", "B"}}, 1, {{"A"}, {"B"}}, 1},
                    RestoreRow{"EmptiedStepBeforeTheCurrentOne", {{"A"}, {"X"}, {"B"}}, 2, {{"A"}, {"B"}}, 1},
                    RestoreRow{"CurrentStepEmptied", {{"A"}, {"B"}, {"X"}}, 2, {{"A"}, {"B"}}, 1},
                    RestoreRow{"FirstStepEmptied", {{"X"}, {"A"}}, 0, {{"A"}}, 0},
                    RestoreRow{"StepWithoutNames", {{"A"}, {}}, 0, {{"A"}}, 0},
                    RestoreRow{"NothingKnown", {{"X"}}, 0, {}, -1}, RestoreRow{"Empty", {}, -1, {}, -1}),
    [](const testing::TestParamInfo<RestoreRow>& info) { return std::string(info.param.name); });

TEST_F(UndoManagerRestore, AnIndexThatNamesNoStoredStepFails)
{
    for (const int64_t index : {int64_t{2}, int64_t{-1}, int64_t{4294967295}, int64_t{0x80000000}}) {
        try {
            Restored(Storing({{"A"}, {"B"}}, index));
            ADD_FAILURE() << index;
        } catch (const PhotoCore::PhotoCoreException& e) {
            const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e);
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(*code, PhotoCore::TEMP_STORAGE_ERROR);
        }
    }
    EXPECT_THROW(Restored(Storing({}, 0)), PhotoCore::PhotoCoreException);
}

TEST_F(UndoManagerRestore, DataWithoutIndexLeaveNoSteps)
{
    manager->PushItem(&a);
    manager->PushItem(&b);
    Core::Property node = Stored(*manager);
    Core::Property withoutIndex("UndoManager");
    for (const Core::Property& child : node)
        if (child.Name() != "Index")
            withoutIndex.Add(Core::Property(child));
    const auto restored = Restored(withoutIndex);
    EXPECT_EQ(StepsOf(*restored), Steps{});
    EXPECT_FALSE(restored->CanUndo());
}

} // namespace
