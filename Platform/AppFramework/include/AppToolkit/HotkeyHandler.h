#pragma once

#include "AppToolkit/IHotkeyEditor.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

namespace Orvane::App {

/// Keeps the hotkey table and the tagged objects of one kind seen so far, so
/// that objects seen before a table arrives get their keys when it comes, and
/// objects seen after get them at once. Destroyed objects are dropped.
template <class Object>
class HotkeyHandler : public IHotkeyEditor
{
public:
    void setHotkeyMap(const QHash<QString, QList<QKeySequence>>& hotkeys) override
    {
        m_hotkeys = hotkeys;
        updateAll();
    }

    /// Puts the keys of the object's hotkey on it.
    virtual void updateHotkey(Object* object) = 0;

protected:
    void remember(Object* object)
    {
        if (!m_objects.contains(QPointer<Object>(object)))
            m_objects.append(QPointer<Object>(object));
        updateHotkey(object);
    }

    void updateAll()
    {
        m_objects.removeAll(QPointer<Object>());
        const QList<QPointer<Object>> objects = m_objects;
        for (const QPointer<Object>& object : objects) {
            if (object)
                updateHotkey(object.data());
        }
    }

    const QHash<QString, QList<QKeySequence>>& hotkeyMap() const { return m_hotkeys; }

    /// The non-empty keys of a hotkey in table order.
    QList<QKeySequence> keysOf(const QString& name) const
    {
        QList<QKeySequence> keys;
        for (const QKeySequence& key : m_hotkeys.value(name)) {
            if (!key.isEmpty())
                keys.append(key);
        }
        return keys;
    }

private:
    QHash<QString, QList<QKeySequence>> m_hotkeys;
    QList<QPointer<Object>> m_objects;
};

} // namespace Orvane::App
