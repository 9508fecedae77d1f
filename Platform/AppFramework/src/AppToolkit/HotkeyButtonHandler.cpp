#include "AppToolkit/HotkeyButtonHandler.h"

#include <QAbstractButton>
#include <QEvent>

namespace Orvane::App {

HotkeyButtonHandler::HotkeyButtonHandler(QObject* parent) : AbstractHandler(parent)
{
}

HotkeyButtonHandler::~HotkeyButtonHandler() = default;

void HotkeyButtonHandler::handle(QObject* object)
{
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || hotkeyTag(button).isEmpty())
        return;
    // Installing twice would only move the filter to the front; the
    // remembered list keeps one entry.
    button->removeEventFilter(this);
    button->installEventFilter(this);
    remember(button);
}

void HotkeyButtonHandler::update()
{
    updateAll();
}

void HotkeyButtonHandler::updateHotkey(QAbstractButton* button)
{
    const QString name = hotkeyTag(button);
    if (!hotkeyMap().contains(name))
        return;
    const QList<QKeySequence> keys = keysOf(name);
    button->setShortcut(keys.isEmpty() ? QKeySequence() : keys.first());
}

bool HotkeyButtonHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut && qobject_cast<QAbstractButton*>(watched))
        emit hotkeyApplied(hotkeyTag(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace Orvane::App
