// The linear undo stack: where pushes after undos leave it, which frames its
// kept steps use, and its stored form, including stored data that name no
// current step.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Undo/TUndoImplTop.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::TUndoImpl;

namespace {

/// A step value that stores one word.
class Note : public PhotoUtil::ISerializable
{
public:
    Note() = default;
    Note(const char* text) : text(text) {}
    std::string text;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& s) const override { s->Set("Text", text); }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& s) override
    {
        text = s->Get("Text", std::string());
    }
};

/// A stack that stores a word of its own with each step, as the engine
/// stores a step's mask history.
class NoteStack : public PhotoCore::TUndoImplTop<Note, void*>
{
public:
    NoteStack() : TUndoImplTop(nullptr) {}

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < static_cast<int>(GetCount()); ++i)
            texts.push_back(GetItem(i).GetInfo().text);
        return texts;
    }

    void SerializeItemExtra(const UndoItem& item,
                            const boost::intrusive_ptr<PhotoUtil::ISerializer>& element) const override
    {
        element->Set("Extra", item.GetInfo().text + "!");
    }
    void DeserializeItemExtra(UndoItem& item,
                              const boost::intrusive_ptr<const PhotoUtil::ISerializer>& element) override
    {
        extras.push_back(element->Get("Extra", std::string()));
        (void)item;
    }

    std::vector<std::string> extras;
};

NoteStack Pushed(std::vector<const char*> texts, std::vector<uint32_t> frames = {})
{
    NoteStack stack;
    for (size_t i = 0; i < texts.size(); ++i) {
        stack.Push(texts[i]);
        if (i < frames.size())
            stack.GetItem(-1).SetFrameIndex(frames[i]);
    }
    return stack;
}

Core::Property Stored(const NoteStack& stack)
{
    Core::Property node("stack");
    stack.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

TEST(UndoStack, APushAfterAnUndoDropsTheRedoTail)
{
    NoteStack stack = Pushed({"a", "b"});
    stack.Undo();
    EXPECT_TRUE(stack.CanRedo());
    stack.Push("c");
    EXPECT_EQ(stack.GetCount(), 2u);
    EXPECT_EQ(stack.GetCurrentIndex(), 1);
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.Texts(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(stack.IsCurrent(1));
    EXPECT_FALSE(stack.IsCurrent(2));
    EXPECT_EQ(stack.GetItem(-1).GetInfo().text, "c");
}

struct MoveRow
{
    const char* name;
    std::vector<const char*> pushed;
    int undos;
    bool canUndo;
    bool canRedo;
};

class UndoStackMoves : public testing::TestWithParam<MoveRow>
{};

// The first step is the state the history starts from, so it never counts
// as undoable.
TEST_P(UndoStackMoves, AnswerWhereTheyCanGo)
{
    NoteStack stack = Pushed(GetParam().pushed);
    for (int i = 0; i < GetParam().undos; ++i)
        stack.Undo();
    EXPECT_EQ(stack.CanUndo(), GetParam().canUndo);
    EXPECT_EQ(stack.CanRedo(), GetParam().canRedo);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, UndoStackMoves,
                         testing::Values(MoveRow{"Empty", {}, 0, false, false},
                                         MoveRow{"OneStep", {"a"}, 0, false, false},
                                         MoveRow{"TwoStepsAtTheFirst", {"a", "b"}, 1, false, true},
                                         MoveRow{"TwoStepsAtTheLast", {"a", "b"}, 0, true, false}),
                         Testing::RowName());

TEST(UndoStack, DiscardRedoKeepsTheStepsUpToTheCurrentOne)
{
    NoteStack stack = Pushed({"a", "b", "c"});
    stack.Undo();
    stack.DiscardRedo();
    EXPECT_EQ(stack.Texts(), (std::vector<std::string>{"a", "b"}));

    NoteStack empty;
    empty.DiscardRedo();
    EXPECT_EQ(empty.GetCount(), 0u);

    NoteStack beforeTheFirst = Pushed({"a"});
    beforeTheFirst.Undo();
    beforeTheFirst.DiscardRedo();
    EXPECT_EQ(beforeTheFirst.GetCount(), 0u);
    EXPECT_EQ(beforeTheFirst.GetCurrentIndex(), -1);
}

TEST(UndoStack, TheLargestFrameIgnoresTheRedoTailAndStepsWithoutFrame)
{
    constexpr uint32_t none = 0xFFFFFFFFu;
    NoteStack stack = Pushed({"a", "b", "c"}, {3, none, 7});
    stack.Undo();
    EXPECT_EQ(stack.GetMaxFrameIndex(), 3u);
    EXPECT_EQ(Pushed({"a", "b"}, {none, none}).GetMaxFrameIndex(), none);
    EXPECT_EQ(NoteStack().GetMaxFrameIndex(), none);
    EXPECT_EQ(Pushed({"a", "b"}, {0, 5}).GetMaxFrameIndex(), 5u);
}

TEST(UndoStackStored, AnEmptyStackStoresNoCurrentStep)
{
    const Core::Property node = Stored(NoteStack());
    EXPECT_EQ(Testing::ChildNames(node), (std::vector<std::string>{"Index", "Items"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["Index"]), 4294967295);
    EXPECT_EQ(node["Items"].Count(), 0u);

    NoteStack back = Pushed({"x"});
    Testing::ReadFrom(back, node);
    EXPECT_EQ(back.GetCount(), 0u);
    EXPECT_EQ(back.GetCurrentIndex(), -1);
}

TEST(UndoStackStored, ReadsBackStepsFramesPositionAndTheExtras)
{
    NoteStack stack = Pushed({"a", "b", "c"}, {2, 0xFFFFFFFFu, 9});
    stack.Undo();
    const Core::Property node = Stored(stack);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Items"][2]["FrameIndex"]), 9);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Items"][1]["FrameIndex"]), 4294967295);

    NoteStack back;
    Testing::ReadFrom(back, node);
    EXPECT_EQ(back.Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(back.GetCurrentIndex(), 1);
    EXPECT_EQ(back.GetItem(0).GetFrameIndex(), 2u);
    EXPECT_EQ(back.GetItem(1).GetFrameIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(back.GetItem(2).GetFrameIndex(), 9u);
    EXPECT_EQ(back.extras, (std::vector<std::string>{"a!", "b!", "c!"}));
}

TEST(UndoStackStored, AStepWithoutFrameIndexHasNoFrame)
{
    Core::Property node = Stored(Pushed({"a"}, {4}));
    node["Items"][uint64_t{0}] = Testing::Without(node["Items"][uint64_t{0}], {"FrameIndex"});
    NoteStack back;
    Testing::ReadFrom(back, node);
    ASSERT_EQ(back.GetCount(), 1u);
    EXPECT_EQ(back.GetItem(0).GetFrameIndex(), 0xFFFFFFFFu);
}

struct UntouchedRow
{
    const char* name;
    std::function<Core::Property()> node;
};

class UndoStackKeeps : public testing::TestWithParam<UntouchedRow>
{};

// Data without a history keep what the stack has; data whose position names
// no stored step fail, so that the caller starts a new session rather than
// working from a step that does not exist.
TEST_P(UndoStackKeeps, ItsStepsWhenStoredDataAreIncomplete)
{
    NoteStack stack = Pushed({"a", "b"});
    try {
        Testing::ReadFrom(stack, GetParam().node());
    } catch (const PhotoCore::PhotoCoreException& e) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::TEMP_STORAGE_ERROR);
    }
    EXPECT_EQ(stack.Texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stack.GetCurrentIndex(), 1);
}

Core::Property WithIndex(int64_t index)
{
    Core::Property node = Stored(Pushed({"x", "y"}));
    node["Index"].SetValue(index);
    return node;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, UndoStackKeeps,
    testing::Values(UntouchedRow{"WithoutItems", [] { return Testing::Without(Stored(Pushed({"x"})), {"Items"}); }},
                    UntouchedRow{"WithoutIndex", [] { return Testing::Without(Stored(Pushed({"x"})), {"Index"}); }},
                    UntouchedRow{"EmptyNode", [] { return Core::Property("stack"); }},
                    UntouchedRow{"IndexPastTheLastStep", [] { return WithIndex(2); }},
                    UntouchedRow{"IndexFarOut", [] { return WithIndex(0x80000000); }}),
    Testing::RowName());

TEST(UndoStackStored, ThrowsForAnIndexPastTheStoredSteps)
{
    NoteStack stack;
    EXPECT_THROW(Testing::ReadFrom(stack, WithIndex(5)), PhotoCore::PhotoCoreException);
    // Before the first step is a position of its own.
    Testing::ReadFrom(stack, WithIndex(4294967295));
    EXPECT_EQ(stack.GetCount(), 2u);
    EXPECT_EQ(stack.GetCurrentIndex(), -1);
}

} // namespace
