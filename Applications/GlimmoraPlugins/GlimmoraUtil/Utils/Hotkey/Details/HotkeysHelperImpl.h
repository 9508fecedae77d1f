#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeysHelper.h"
#include "GlimmoraUtilExport.h"

#include "PhotoUtil/Config/IParserConfigBase.h"

#include <QHash>
#include <QList>
#include <QString>

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Glimmora {

/// The hotkey table read from the defaults and merged with the user's file.
/// The defaults decide which hotkeys exist and which bindings the user may
/// change; the user's file only replaces editable bindings of hotkeys the
/// defaults name. A read of "Hotkeys.json" is the defaults read, any other
/// file is the user's.
/// @code
/// HotkeysHelperImpl table({"GlimmoraText"});
/// table.LoadFile("Hotkeys.json", true);
/// table.LoadFile(userPath, false);
/// table.Groups()[0].second["undo"][0].Reset();
/// table.Save(userPath);
/// @endcode
class GLIMMORAUTIL_EXPORT HotkeysHelperImpl : public PhotoUtil::Config::IParserConfigBase
{
public:
    explicit HotkeysHelperImpl(std::vector<std::string> loadedPlugins);
    ~HotkeysHelperImpl() override;

    /// Reads one file through the configuration reader; whatever fails is
    /// logged, and what was merged before the failure stays.
    void LoadFile(const std::string& fileName, bool defaults);
    /// Writes every loaded hotkey's "name", "primary" and "secondary".
    void Save(const std::string& path) const;

    std::vector<HotkeyGroup>& Groups();
    /// Names of the group at `group` in the order of the defaults file; the
    /// caller keeps the index below the number of groups.
    std::list<QString> Order(std::size_t group) const;
    /// One table over all groups; a name met again in a later group wins.
    QHash<QString, HotkeyBindings> Flattened() const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Throws Core::JsonException when "HotkeyGroups" or a group's
    /// "Sequences" is missing.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    bool IsDefaultsRead() const;
    bool PluginFilterPasses(const PhotoUtil::ISerializer& sequence) const;

    std::vector<HotkeyGroup> m_groups;
    std::vector<std::list<QString>> m_order;
    std::vector<std::string> m_loadedPlugins;
    std::string m_fileName;
};

} // namespace Orvane::Glimmora
