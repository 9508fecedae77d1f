#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/KeySequence.h"
#include "GlimmoraUtilExport.h"

#include <QHash>
#include <QList>
#include <QString>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QObject;

namespace Orvane::App {
class AbstractParser;
}

namespace Orvane::Glimmora {

class HotkeysHelperImpl;

/// The bindings of one hotkey: primary at 0, secondary at 1.
using HotkeyBindings = QList<KeySequence>;
/// A group name with its hotkeys by name; the hash keeps no order.
using HotkeyGroup = std::pair<std::string, QHash<QString, HotkeyBindings>>;

/// The editor's hotkeys: the shipped defaults merged with the user's file,
/// grouped for the shortcut editor and pushed to every action and button
/// that carries a hotkey tag. Made once after the editor window and its
/// tools exist; the files are read here only. GUI thread.
/// @code
/// HotkeysHelper hotkeys(application.WidgetParser(), loadedToolNames, mainWindow);
/// dialog.exec();
/// hotkeys.saveHotkeys();
/// hotkeys.updateHotkeys();
/// @endcode
class GLIMMORAUTIL_EXPORT HotkeysHelper
{
public:
    /// Reads the defaults and the user's file, shows the parser a button
    /// handler owned by `parent` and applies the merged table.
    HotkeysHelper(App::AbstractParser& parser, const std::vector<std::string>& loadedPlugins, QObject* parent);
    HotkeysHelper(const HotkeysHelper&) = delete;
    HotkeysHelper& operator=(const HotkeysHelper&) = delete;
    virtual ~HotkeysHelper();

    /// The live table; what the shortcut editor writes here is what is saved
    /// and applied.
    std::vector<HotkeyGroup>& hotkeysMap();
    /// Names of one group in the order of the defaults; the caller keeps
    /// the index below the number of groups.
    std::list<QString> hotkeysOrder(std::size_t group) const;
    /// Writes the user's file: every loaded hotkey's name and keys.
    void saveHotkeys();
    /// Applies the table to every registered action and button.
    void updateHotkeys();

    /// Where the user's file lives.
    static QString UserFilePath();

private:
    std::unique_ptr<HotkeysHelperImpl> m_impl;
};

} // namespace Orvane::Glimmora
