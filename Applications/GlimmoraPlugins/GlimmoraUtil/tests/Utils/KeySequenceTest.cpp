#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/KeySequence.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct KeyTextRow
{
    const char* name;
    const char* text;
    const char* shown;
    QKeySequence keys;
};

class KeySequenceTextTest : public ::testing::TestWithParam<KeyTextRow>
{};

TEST_P(KeySequenceTextTest, ShowsItsKeysOrTheTextItWasMadeFrom)
{
    const KeySequence sequence(GetParam().text);
    EXPECT_EQ(sequence.toString(QKeySequence::PortableText), GetParam().shown);
    EXPECT_EQ(KeySequence::ToQKeySequenceList({sequence}), QList<QKeySequence>{GetParam().keys});
}

INSTANTIATE_TEST_SUITE_P(Texts, KeySequenceTextTest,
                         ::testing::Values(KeyTextRow{"Modifiers", "Ctrl+Shift+S", "Ctrl+Shift+S",
                                                      QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S)},
                                           KeyTextRow{"Bracket", "]", "]", QKeySequence(Qt::Key_BracketRight)},
                                           KeyTextRow{"Empty", "", "", QKeySequence()},
                                           // Qt reads no key in it; the binding still shows what was written.
                                           KeyTextRow{"WheelOnAnotherPlatform", "cmd+WheelUp", "cmd+WheelUp",
                                                      QKeySequence()}),
                         Testing::RowName());

TEST(KeySequenceTest, AssignmentChangesTheKeysButNotTheDefaultOrTheFlag)
{
    KeySequence undo("Ctrl+Z", "Ctrl+Z");
    undo.SetEditable(false);
    undo = KeySequence("Ctrl+U", "Ctrl+Q");
    EXPECT_EQ(undo, QKeySequence(Qt::CTRL + Qt::Key_U));
    EXPECT_EQ(undo.Default(), "Ctrl+Z");
    EXPECT_FALSE(undo.Editable());

    const KeySequence& same = undo;
    undo = same;
    EXPECT_EQ(undo, QKeySequence(Qt::CTRL + Qt::Key_U));
}

TEST(KeySequenceTest, ACopyTakesTheDefaultAndTheFlag)
{
    KeySequence fixed("B", "B");
    fixed.SetEditable(false);
    const KeySequence copy(fixed);
    EXPECT_EQ(copy, QKeySequence(Qt::Key_B));
    EXPECT_EQ(copy.Default(), "B");
    EXPECT_FALSE(copy.Editable());
    EXPECT_TRUE(KeySequence().Editable());
}

TEST(KeySequenceTest, ResetReturnsAnEditableBindingToItsDefault)
{
    KeySequence open("Ctrl+O", "Ctrl+O");
    open = KeySequence(QString());
    EXPECT_TRUE(open.isEmpty());
    open.Reset();
    EXPECT_EQ(open, QKeySequence(Qt::CTRL + Qt::Key_O));
    EXPECT_EQ(open.Default(), "Ctrl+O");

    KeySequence fixed("Space", "Space");
    fixed.SetEditable(false);
    fixed = KeySequence("Ctrl+H");
    fixed.Reset();
    EXPECT_EQ(fixed, QKeySequence(Qt::CTRL + Qt::Key_H)) << "a fixed binding ignores Reset";
}

} // namespace
