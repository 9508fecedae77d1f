#pragma once

#include "GlimmoraConfigExport.h"
#include "PhotoUtil/Config/FilterConfig.h"

#include <string>

namespace Orvane::PhotoUtil {
class ISerializableBase;
} // namespace Orvane::PhotoUtil

namespace Orvane::PhotoUtil::Config {

/// Effect presets: a grouped file with a "settingsEditors" object or array
/// beside its groups, plus the user's own presets, which are kept in the
/// application settings under "<name>/customPresets".
///
/// The group target receives, in this order: "settingsEditors" through
/// ParseAdditionalInfo (collection), each enabled group through ParseGroup
/// (with the group node), then the custom presets through ParseAdditionalInfo
/// (node; an empty node when nothing readable is stored).
/// @code
/// PresetConfig("Effects").Parse(model, "GlimmoraEffects", "Filters-utf8-photo.json", true);
/// PresetConfig::SavePresetsInfo("Effects", customPresets);
/// @endcode
/// Without an application object or settings manager (tests, tools) there are
/// no custom presets, and SavePresetsInfo stores nothing.
class GLIMMORACONFIG_EXPORT PresetConfig : public FilterConfig
{
public:
    explicit PresetConfig(const std::string& name);
    PresetConfig(const PresetConfig&);
    PresetConfig(PresetConfig&&) noexcept;
    PresetConfig& operator=(const PresetConfig&);
    PresetConfig& operator=(PresetConfig&&) noexcept;
    ~PresetConfig() override;

    /// Stores the object's JSON form as the custom presets of the preset set
    /// `name`. Nothing is stored when the object writes nothing.
    static void SavePresetsInfo(const std::string& name, const ISerializableBase& presets);

protected:
    void LoadVersion(IParserConfigBase& target, const boost::intrusive_ptr<ISerializer>& root,
                     int version) const override;
    void ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                        const boost::intrusive_ptr<const ISerializer>& group) const override;

private:
    std::string m_name;
};

} // namespace Orvane::PhotoUtil::Config
