#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of producing a frame from a stored image: a built-in image of a
/// group, or one from a folder on disk.
class SETTINGSGLIMMORA_EXPORT SettingsEffectVideoGenerator : public SettingsImpl<SettingsEffectVideoGenerator>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_VIDEO_GENERATOR"};

    /// The group of built-in images.
    enum Prefix : int32_t
    {
        NoPrefix = 0,
        Texture = 1, ///< the resource folder "texture/"
        BokehTemplate = 2, ///< the resource folder "bokeh_template/"
    };

    explicit SettingsEffectVideoGenerator(Prefix prefix = NoPrefix, const std::string& name = std::string(),
                                          const std::string& folderPath = std::string());
    SettingsEffectVideoGenerator(const SettingsEffectVideoGenerator& other);
    ~SettingsEffectVideoGenerator() override;
    SettingsEffectVideoGenerator& operator=(const SettingsEffectVideoGenerator& other);

    /// Empty without an image name.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectVideoGenerator& other) const;

    Prefix GetPrefix() const { return m_prefix; }
    void SetPrefix(Prefix prefix) { m_prefix = prefix; }
    /// Name of the image within its group.
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name);
    /// A folder on disk that holds the image.
    const std::string& GetFolderPath() const { return m_folderPath; }
    void SetFolderPath(const std::string& folderPath);

private:
    Prefix m_prefix;
    std::string m_name;
    std::string m_folderPath;
};

} // namespace Orvane::Proc
