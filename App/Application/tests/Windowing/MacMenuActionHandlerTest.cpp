#include "App/Application/Windowing/MacMenuActionHandler.h"
#include "App/Application/tests/LinksTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Orvane;

namespace {

QAction* AddAction(QMenu* menu, const QString& name)
{
    QAction* action = menu->addAction(name);
    action->setObjectName(name);
    return action;
}

class MacMenuActionHandlerTest : public ::testing::Test
{
protected:
    MacMenuActionHandlerTest()
    {
        appMenu = window.menuBar()->addMenu("App");
        appMenu->setObjectName("menuMacOSMenu");
        windowMenu = window.menuBar()->addMenu("Window");
        windowMenu->setObjectName("menuWindow");
    }

    void Activate()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(Testing::WaitFor([&] { return QApplication::activeWindow() == &window; }));
    }

    Testing::ScopedQApplication application;
    QMainWindow window;
    QMenu* appMenu;
    QMenu* windowMenu;
};

TEST_F(MacMenuActionHandlerTest, ApplicationMenuGetsItsShortcutsAndTheLastActionQuits)
{
    QAction* hide = AddAction(appMenu, "action_Hide");
    QAction* hideOthers = AddAction(appMenu, "action_Hide_Others");
    QAction* other = AddAction(appMenu, "action_Other");
    QAction* preferences = AddAction(appMenu, "action_Preferences");
    new App::MacMenuActionHandler(window.menuBar(), {});
    EXPECT_EQ(hide->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(hideOthers->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
    EXPECT_TRUE(other->shortcut().isEmpty());
    // Preferences is the last action: the quit rule comes after it.
    EXPECT_EQ(preferences->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
}

TEST_F(MacMenuActionHandlerTest, MenuBarWithoutTheMenusIsLeftAlone)
{
    QMainWindow other;
    QMenu* menu = other.menuBar()->addMenu("File");
    QAction* minimize = AddAction(menu, "actionMinimize");
    QAction* last = AddAction(menu, "action_Preferences");
    auto* handler = new App::MacMenuActionHandler(other.menuBar(), {});
    EXPECT_EQ(handler->parent(), other.menuBar());
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(Testing::WaitFor([&] { return QApplication::activeWindow() == &other; }));
    minimize->trigger();
    EXPECT_FALSE(other.isMinimized());
    EXPECT_TRUE(last->shortcut().isEmpty());
}

TEST_F(MacMenuActionHandlerTest, ZoomTogglesAndMinimiseActsOnTheActiveWindow)
{
    QAction* minimize = AddAction(windowMenu, "actionMinimize");
    QAction* zoom = AddAction(windowMenu, "actionZoom");
    AddAction(windowMenu, "actionBring_all_to_Front")->trigger();
    new App::MacMenuActionHandler(window.menuBar(), {});
    Activate();
    zoom->trigger();
    EXPECT_TRUE(window.isMaximized());
    zoom->trigger();
    EXPECT_FALSE(window.isMaximized());
    minimize->trigger();
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(MacMenuActionHandlerTest, RefusedWindowAndNoActiveWindowAreLeftAlone)
{
    QAction* minimize = AddAction(windowMenu, "actionMinimize");
    QAction* zoom = AddAction(windowMenu, "actionZoom");
    QWidget* asked = nullptr;
    new App::MacMenuActionHandler(window.menuBar(), [&asked](QWidget* widget) {
        asked = widget;
        return false;
    });
    minimize->trigger(); // no active window yet
    EXPECT_EQ(asked, nullptr);
    Activate();
    zoom->trigger();
    minimize->trigger();
    EXPECT_EQ(asked, &window);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isMinimized());
}

} // namespace
