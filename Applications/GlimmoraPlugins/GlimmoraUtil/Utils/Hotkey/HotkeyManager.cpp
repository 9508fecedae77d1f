#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"

#include "AppToolkit/IHotkeyEditor.h"

#include <QObject>

namespace Orvane::Glimmora {

namespace {

// Only to reach the protected constructor and destructor from one static.
class HotkeyManagerInstance : public HotkeyManager
{};

} // namespace

HotkeyManager::HotkeyManager() = default;

HotkeyManager::~HotkeyManager() = default;

HotkeyManager& HotkeyManager::get()
{
    static HotkeyManagerInstance instance;
    return instance;
}

void HotkeyManager::addHandler(App::IHotkeyEditor* editor)
{
    editor->setHotkeyMap(m_converted);
    // Action editors die with the panels that asked for them; the manager
    // outlives them all.
    auto* object = dynamic_cast<QObject*>(editor);
    m_editors.push_back(Editor{editor, QPointer<QObject>(object), object != nullptr});
}

void HotkeyManager::updateHotkeys(const QHash<QString, QList<KeySequence>>& hotkeys)
{
    m_hotkeys = hotkeys;
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it)
        m_converted[it.key()] = KeySequence::ToQKeySequenceList(it.value());
    m_editors.remove_if([](const Editor& known) { return known.guarded && !known.alive; });
    for (const Editor& known : m_editors)
        known.editor->setHotkeyMap(m_converted);
}

} // namespace Orvane::Glimmora
