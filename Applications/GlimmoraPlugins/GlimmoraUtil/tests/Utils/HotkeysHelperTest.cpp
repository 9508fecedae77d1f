// The hotkey table reaching buttons and actions: tool tips that name the key,
// actions of panels that come and go, and the user's file written where it is
// read from.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeysHelper.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/ParseHotkeyActions.h"
#include "TestSupport/Basics/ScopedEnvironmentVariable.h"

#include "AppToolkit/AbstractParser.h"
#include "AppToolkit/TagsProvider.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

QString ShownToolTip(QPushButton& button)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&button, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class HotkeysHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_data.isValid()); }

    QTemporaryDir m_data;
    Testing::ScopedEnvironmentVariable m_dataHome{"XDG_DATA_HOME", m_data.path().toStdString()};
};

struct ToolTipRow
{
    const char* name;
    QString tip;
    QString primary;
    QString expected;
};

class HotkeyToolTipTest : public HotkeysHelperTest, public ::testing::WithParamInterface<ToolTipRow>
{};

TEST_P(HotkeyToolTipTest, ATaggedButtonsTipNamesItsFirstKey)
{
    QWidget window;
    auto* button = new QPushButton("U", &window);
    button->setProperty(App::TagsProvider::HOTKEY_TAG, "undo");
    button->setToolTip(GetParam().tip);
    window.show();
    App::AbstractParser parser(&window);
    HotkeysHelper hotkeys(parser, {}, &window);
    parser.parse(&window);
    hotkeys.hotkeysMap()[0].second["undo"][0] = KeySequence(GetParam().primary);
    hotkeys.updateHotkeys();

    EXPECT_EQ(ShownToolTip(*button), GetParam().expected);
    EXPECT_EQ(button->shortcut().toString(), GetParam().expected.section('(', -1).remove(')'));
}

INSTANTIATE_TEST_SUITE_P(Tips, HotkeyToolTipTest,
                         ::testing::Values(ToolTipRow{"WithTip", "Undo", "Ctrl+Z", "Undo (Ctrl+Z)"},
                                           ToolTipRow{"WithoutTip", "", "Ctrl+Z", "(Ctrl+Z)"},
                                           ToolTipRow{"EmptyPrimary", "Undo", "", "Undo (Alt+Backspace)"}),
                         [](const ::testing::TestParamInfo<ToolTipRow>& info) { return std::string(info.param.name); });

TEST_F(HotkeysHelperTest, AnUntaggedButtonShowsItsOwnTip)
{
    QWidget window;
    auto* button = new QPushButton("U", &window);
    button->setProperty(App::TagsProvider::HOTKEY_TAG, "noSuchHotkey");
    button->setToolTip("Plain");
    window.show();
    App::AbstractParser parser(&window);
    HotkeysHelper hotkeys(parser, {}, &window);
    parser.parse(&window);

    EXPECT_EQ(ShownToolTip(*button), "Plain");
}

TEST_F(HotkeysHelperTest, SavedKeysAreReadBackByTheNextStart)
{
    QObject owner;
    App::AbstractParser parser;
    {
        HotkeysHelper first(parser, {}, &owner);
        first.hotkeysMap()[0].second["open"][0] = KeySequence("F2");
        first.saveHotkeys();
    }
    ASSERT_TRUE(QFile::exists(HotkeysHelper::UserFilePath()));
    HotkeysHelper second(parser, {}, &owner);
    EXPECT_EQ(second.hotkeysMap()[0].second["open"][0].toString(), "F2");
    EXPECT_EQ(second.hotkeysMap()[0].second["open"][0].Default(), "Ctrl+O");
    EXPECT_EQ(second.hotkeysOrder(0).front(), "open");
}

TEST_F(HotkeysHelperTest, PanelActionsGetTheirKeysAndAGonePanelIsSkipped)
{
    auto panel = std::make_unique<QObject>();
    auto* undo = new QAction("Undo", panel.get());
    undo->setProperty(App::TagsProvider::HOTKEY_TAG, "undo");
    undo->setProperty(App::TagsProvider::HOTKEY_CONTEXT_TAG, "application");
    ParseHotkeyActions({undo}, panel.get());

    QObject owner;
    App::AbstractParser parser;
    HotkeysHelper hotkeys(parser, {}, &owner);
    EXPECT_EQ(undo->shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    EXPECT_EQ(undo->shortcutContext(), Qt::ApplicationShortcut);

    // The panel's handler dies with it; the next table must not reach it.
    panel.reset();
    hotkeys.updateHotkeys();
}

} // namespace
