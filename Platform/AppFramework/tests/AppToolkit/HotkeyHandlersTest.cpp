// Tagged actions and buttons get the keys of their hotkey whenever they are
// seen, and a key that fires them is told from a click.
#include "AppToolkit/AbstractParser.h"
#include "AppToolkit/ActionParser.h"
#include "AppToolkit/HotkeyActionHandler.h"
#include "AppToolkit/HotkeyButtonHandler.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;
using namespace Orvane::App;

namespace {

QHash<QString, QList<QKeySequence>> UndoTable(const QString& primary, const QString& secondary)
{
    return {{"undo", {QKeySequence(primary), QKeySequence(secondary)}}};
}

QAction* TaggedAction(QObject* parent, const QString& tag, const QVariant& context = QVariant())
{
    auto* action = new QAction(tag, parent);
    action->setProperty(TagsProvider::HOTKEY_TAG, tag);
    if (context.isValid())
        action->setProperty(TagsProvider::HOTKEY_CONTEXT_TAG, context);
    return action;
}

TEST(HotkeyActionHandlerTest, ActionsSeenBeforeOrAfterTheTableGetAllTheirKeys)
{
    QObject owner;
    QAction* early = TaggedAction(&owner, "undo");
    QAction* untagged = new QAction("plain", &owner);
    untagged->setShortcut(QKeySequence("F3"));
    auto* handler = new HotkeyActionHandler(&owner);
    ActionParser parser(&owner);
    parser.addHandler(handler);
    parser.parseActions({early, untagged});

    handler->setHotkeyMap(UndoTable("Ctrl+Z", "Alt+Backspace"));
    QAction* late = TaggedAction(&owner, "undo");
    parser.parseActions({late});

    const QList<QKeySequence> both{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")};
    EXPECT_EQ(early->shortcuts(), both);
    EXPECT_EQ(late->shortcuts(), both);
    EXPECT_EQ(untagged->shortcut(), QKeySequence("F3"));

    // An empty primary leaves only the secondary key; a destroyed action is skipped.
    delete late;
    handler->setHotkeyMap(UndoTable("", "Alt+Backspace"));
    EXPECT_EQ(early->shortcuts(), QList<QKeySequence>{QKeySequence("Alt+Backspace")});
}

TEST(HotkeyActionHandlerTest, ANameTheTableLacksLeavesTheKeysAlone)
{
    QObject owner;
    QAction* other = TaggedAction(&owner, "redo");
    other->setShortcut(QKeySequence("Ctrl+Y"));
    auto* handler = new HotkeyActionHandler(&owner);
    handler->handle(other);
    handler->setHotkeyMap(UndoTable("Ctrl+Z", ""));
    EXPECT_EQ(other->shortcut(), QKeySequence("Ctrl+Y"));
}

struct ContextRow
{
    const char* name;
    QVariant tag;
    Qt::ShortcutContext expected;
};

class HotkeyContextTest : public ::testing::TestWithParam<ContextRow>
{};

TEST_P(HotkeyContextTest, TheContextTagChoosesWhereTheKeysAct)
{
    QObject owner;
    QAction* action = TaggedAction(&owner, "undo", GetParam().tag);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    HotkeyActionHandler handler;
    handler.handle(action);
    handler.setHotkeyMap(UndoTable("Ctrl+Z", ""));
    EXPECT_EQ(action->shortcutContext(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Contexts, HotkeyContextTest,
                         ::testing::Values(ContextRow{"Application", "application", Qt::ApplicationShortcut},
                                           ContextRow{"Widget", "widget", Qt::WidgetShortcut},
                                           ContextRow{"Window", "window", Qt::WindowShortcut},
                                           ContextRow{"Missing", QVariant(), Qt::WindowShortcut},
                                           ContextRow{"Unknown", "desktop", Qt::WindowShortcut}),
                         [](const ::testing::TestParamInfo<ContextRow>& info) { return std::string(info.param.name); });

TEST(HotkeyActionHandlerTest, MenusAreWalkedDownToTheirActionsEvenWhenTheyLoop)
{
    QWidget window;
    auto* menu = new QMenu(&window);
    auto* submenu = new QMenu(menu);
    menu->addMenu(submenu);
    submenu->addMenu(menu);
    QAction* deep = TaggedAction(submenu, "undo");
    submenu->addAction(deep);
    HotkeyActionHandler handler;
    handler.handle(menu);
    handler.setHotkeyMap(UndoTable("Ctrl+Z", ""));
    EXPECT_EQ(deep->shortcut(), QKeySequence("Ctrl+Z"));
}

TEST(HotkeyActionHandlerTest, AShortcutAnnouncesTheHotkeyAndATriggerDoesNot)
{
    QObject owner;
    QAction* action = TaggedAction(&owner, "undo");
    HotkeyActionHandler handler;
    handler.handle(action);
    handler.setHotkeyMap(UndoTable("Ctrl+Z", ""));
    QSignalSpy applied(&handler, &AbstractHandler::hotkeyApplied);
    QSignalSpy triggered(action, &QAction::triggered);

    action->trigger();
    EXPECT_EQ(applied.count(), 0);
    QShortcutEvent shortcut(QKeySequence("Ctrl+Z"), 1);
    QCoreApplication::sendEvent(action, &shortcut);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), "undo");
    EXPECT_EQ(triggered.count(), 2);
}

// Listens on the connector bus the way the zoom bar's statistics do.
class HotkeyAppliedListener : public QObject
{
    Q_OBJECT

public:
    HotkeyAppliedListener()
    {
        Util::ObjectsConnector::registerReceiver(TagsProvider::HOTKEY_APPLIED_EVENT, this,
                                                 QStringLiteral("1OnApplied(QString)"), false);
    }

    QStringList names;

public slots:
    void OnApplied(const QString& name) { names << name; }
};

TEST(HotkeyActionHandlerTest, AUsedHotkeyReachesTheConnectorBus)
{
    QObject owner;
    QAction* action = TaggedAction(&owner, "zoomIn");
    HotkeyActionHandler handler;
    handler.handle(action);
    HotkeyAppliedListener listener;

    QShortcutEvent shortcut(QKeySequence("Ctrl++"), 1);
    QCoreApplication::sendEvent(action, &shortcut);
    EXPECT_EQ(listener.names, QStringList({"zoomIn"}));
}

TEST(HotkeyButtonHandlerTest, TaggedButtonsUnderAParsedWindowGetTheFirstKey)
{
    QWidget window;
    auto* tagged = new QPushButton("Undo", &window);
    tagged->setProperty(TagsProvider::HOTKEY_TAG, "undo");
    auto* plain = new QPushButton("Other", &window);
    auto* handler = new HotkeyButtonHandler(&window);
    AbstractParser parser(&window);
    parser.addHandler(handler);
    parser.parse(&window);

    handler->setHotkeyMap(UndoTable("", "Alt+Backspace"));
    EXPECT_EQ(tagged->shortcut(), QKeySequence("Alt+Backspace"));
    EXPECT_TRUE(plain->shortcut().isEmpty());

    QSignalSpy applied(handler, &AbstractHandler::hotkeyApplied);
    tagged->click();
    EXPECT_EQ(applied.count(), 0);
    QShortcutEvent shortcut(QKeySequence("Alt+Backspace"), 1);
    QCoreApplication::sendEvent(tagged, &shortcut);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), "undo");

    delete tagged;
    handler->setHotkeyMap(UndoTable("Ctrl+Z", ""));
}

} // namespace

#include "HotkeyHandlersTest.moc"
