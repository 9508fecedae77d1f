#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/KeySequence.h"
#include "GlimmoraUtilExport.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <list>

namespace Orvane::App {
class IHotkeyEditor;
}

namespace Orvane::Glimmora {

/// The one place the hotkey table reaches the user interface from: every
/// editor registered here (the handlers that put keys on tagged actions and
/// buttons) gets each new table, and a late editor gets the current one at
/// once. GUI thread.
/// @code
/// HotkeyManager::get().addHandler(buttonHandler);
/// HotkeyManager::get().updateHotkeys(merged);
/// @endcode
class GLIMMORAUTIL_EXPORT HotkeyManager
{
public:
    static HotkeyManager& get();

    /// Not owned. An editor that is a QObject is skipped once destroyed;
    /// any other must outlive the manager's updates.
    void addHandler(App::IHotkeyEditor* editor);
    /// A name the new table lacks keeps the keys it had.
    void updateHotkeys(const QHash<QString, QList<KeySequence>>& hotkeys);

    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

protected:
    HotkeyManager();
    virtual ~HotkeyManager();

private:
    struct Editor
    {
        App::IHotkeyEditor* editor;
        QPointer<QObject> alive;
        bool guarded;
    };

    std::list<Editor> m_editors;
    QHash<QString, QList<KeySequence>> m_hotkeys;
    QHash<QString, QList<QKeySequence>> m_converted;
};

} // namespace Orvane::Glimmora
