#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"

#include "AppToolkit/IHotkeyEditor.h"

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
    m_editors.push_back(editor);
}

void HotkeyManager::updateHotkeys(const QHash<QString, QList<KeySequence>>& hotkeys)
{
    m_hotkeys = hotkeys;
    for (auto it = m_hotkeys.cbegin(); it != m_hotkeys.cend(); ++it)
        m_converted[it.key()] = KeySequence::ToQKeySequenceList(it.value());
    for (App::IHotkeyEditor* editor : m_editors)
        editor->setHotkeyMap(m_converted);
}

} // namespace Orvane::Glimmora
