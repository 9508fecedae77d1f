#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"

#include "AppToolkit/IHotkeyEditor.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class RecordingHotkeyEditor : public App::IHotkeyEditor
{
public:
    void setHotkeyMap(const QHash<QString, QList<QKeySequence>>& hotkeys) override { tables.push_back(hotkeys); }

    std::vector<QHash<QString, QList<QKeySequence>>> tables;
};

// The manager lives for the program and keeps every editor it was given, so
// the editors of this test do too.
RecordingHotkeyEditor& ProgramLongEditor()
{
    static auto* editor = new RecordingHotkeyEditor;
    return *editor;
}

TEST(HotkeyManagerTest, EditorsGetEveryTableAndALateOneTheCurrentAtOnce)
{
    RecordingHotkeyEditor& early = ProgramLongEditor();
    HotkeyManager::get().addHandler(&early);
    ASSERT_EQ(early.tables.size(), 1u);

    HotkeyManager::get().updateHotkeys(
        {{"managerUndo", {KeySequence("Ctrl+Z", "Ctrl+Z"), KeySequence("Alt+Backspace", "Alt+Backspace")}},
         {"managerOpen", {KeySequence("Ctrl+O", "Ctrl+O"), KeySequence()}}});
    ASSERT_EQ(early.tables.size(), 2u);
    EXPECT_EQ(early.tables.back()["managerUndo"],
              QList<QKeySequence>({QKeySequence(Qt::CTRL + Qt::Key_Z), QKeySequence(Qt::ALT + Qt::Key_Backspace)}));

    // A table without "managerOpen": it keeps the keys it had.
    HotkeyManager::get().updateHotkeys({{"managerUndo", {KeySequence("Ctrl+U"), KeySequence()}}});
    EXPECT_EQ(early.tables.back()["managerUndo"].front(), QKeySequence(Qt::CTRL + Qt::Key_U));
    EXPECT_EQ(early.tables.back()["managerOpen"].front(), QKeySequence(Qt::CTRL + Qt::Key_O));

    static auto* late = new RecordingHotkeyEditor;
    HotkeyManager::get().addHandler(late);
    ASSERT_EQ(late->tables.size(), 1u);
    EXPECT_EQ(late->tables.front(), early.tables.back());
}

} // namespace
