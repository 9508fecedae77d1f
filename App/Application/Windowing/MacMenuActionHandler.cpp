#include "App/Application/Windowing/MacMenuActionHandler.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace Orvane::App {

namespace {

QAction* FindAction(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

} // namespace

MacMenuActionHandler::MacMenuActionHandler(QMenuBar* menuBar, const std::function<bool(QWidget*)>& canManipulate)
    : QObject(menuBar), m_canManipulate(canManipulate)
{
    if (menuBar == nullptr)
        return;
    if (auto* appMenu = menuBar->findChild<QMenu*>(QStringLiteral("menuMacOSMenu"))) {
        if (QAction* hide = FindAction(*appMenu, QStringLiteral("action_Hide"))) {
            hide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
            connect(hide, &QAction::triggered, this, &MacMenuActionHandler::onHideItself);
        }
        if (QAction* hideOthers = FindAction(*appMenu, QStringLiteral("action_Hide_Others"))) {
            hideOthers->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H));
            connect(hideOthers, &QAction::triggered, this, &MacMenuActionHandler::onHideOthers);
        }
        if (QAction* preferences = FindAction(*appMenu, QStringLiteral("action_Preferences")))
            preferences->setShortcut(QKeySequence::Preferences);
        if (!appMenu->actions().isEmpty())
            appMenu->actions().last()->setShortcut(QKeySequence::Quit);
    }
    if (auto* windowMenu = menuBar->findChild<QMenu*>(QStringLiteral("menuWindow"))) {
        if (QAction* minimize = FindAction(*windowMenu, QStringLiteral("actionMinimize")))
            connect(minimize, &QAction::triggered, this, &MacMenuActionHandler::onMinimize);
        if (QAction* zoom = FindAction(*windowMenu, QStringLiteral("actionZoom")))
            connect(zoom, &QAction::triggered, this, &MacMenuActionHandler::onZoom);
        if (QAction* bringToFront = FindAction(*windowMenu, QStringLiteral("actionBring_all_to_Front")))
            connect(bringToFront, &QAction::triggered, this, &MacMenuActionHandler::onBringAllToFront);
    }
}

MacMenuActionHandler::~MacMenuActionHandler() = default;

bool MacMenuActionHandler::canManipulateWithWidget(QWidget* widget)
{
    return !m_canManipulate || m_canManipulate(widget);
}

void MacMenuActionHandler::onHideItself()
{
}

void MacMenuActionHandler::onHideOthers()
{
}

void MacMenuActionHandler::onMinimize()
{
    QWidget* window = QApplication::activeWindow();
    if (window != nullptr && canManipulateWithWidget(window))
        window->showMinimized();
}

void MacMenuActionHandler::onZoom()
{
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr || !canManipulateWithWidget(window))
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void MacMenuActionHandler::onBringAllToFront()
{
}

} // namespace Orvane::App
