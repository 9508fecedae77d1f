#include "AppToolkit/HotkeyActionHandler.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace Orvane::App {

HotkeyActionHandler::HotkeyActionHandler(QObject* parent) : AbstractHandler(parent)
{
}

HotkeyActionHandler::~HotkeyActionHandler() = default;

void HotkeyActionHandler::handle(QObject* object)
{
    if (auto* menuBar = qobject_cast<QMenuBar*>(object))
        handleMenuBar(menuBar);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        handleMenu(menu);
    else if (auto* action = qobject_cast<QAction*>(object))
        handleAction(action);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        handleButton(button);
}

void HotkeyActionHandler::update()
{
    updateAll();
}

void HotkeyActionHandler::updateHotkey(QAction* action)
{
    const QString name = hotkeyTag(action);
    if (!hotkeyMap().contains(name))
        return;
    action->setShortcuts(keysOf(name));
    action->setShortcutContext(hotkeyContext(action));
}

void HotkeyActionHandler::handleMenuBar(QMenuBar* menuBar)
{
    for (QAction* action : menuBar->actions())
        handleAction(action);
}

void HotkeyActionHandler::handleMenu(QMenu* menu)
{
    // Menus can hold one another in a loop; each is walked once.
    QSet<QMenu*> seen;
    QList<QMenu*> pending{menu};
    while (!pending.isEmpty()) {
        QMenu* current = pending.takeLast();
        if (!current || seen.contains(current))
            continue;
        seen.insert(current);
        for (QAction* action : current->actions()) {
            if (QMenu* submenu = action->menu())
                pending.append(submenu);
            handleTaggedAction(action);
        }
    }
}

void HotkeyActionHandler::handleAction(QAction* action)
{
    if (!action)
        return;
    if (QMenu* menu = action->menu())
        handleMenu(menu);
    handleTaggedAction(action);
}

void HotkeyActionHandler::handleTaggedAction(QAction* action)
{
    if (hotkeyTag(action).isEmpty())
        return;
    // Installing twice would only move the filter to the front.
    action->removeEventFilter(this);
    action->installEventFilter(this);
    remember(action);
}

void HotkeyActionHandler::handleButton(QAbstractButton* button)
{
    for (QAction* action : button->actions())
        handleAction(action);
}

bool HotkeyActionHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction*>(watched))
        emit hotkeyApplied(hotkeyTag(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace Orvane::App
