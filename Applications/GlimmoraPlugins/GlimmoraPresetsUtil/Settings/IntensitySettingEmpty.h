#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySetting.h"
#include "GlimmoraPresetsUtilExport.h"

namespace Orvane::Glimmora::GlimmoraPresets {

/// The setting of a preset without an intensity control: always 0, changes
/// nothing, stores nothing.
class GLIMMORAPRESETSUTIL_EXPORT IntensitySettingEmpty : public virtual IIntensitySetting
{
public:
    static const std::string& ClassId();

    std::unique_ptr<IIntensitySetting> Clone() const override;
    IntensitySettingType GetType() const override;
    int Min() const override;
    int Max() const override;
    int Value() const override;
    void SetValue(int value) override;
    void LoadValue(const PhotoCore::EffectsSettings& settings) override;
    void SaveValue(PhotoCore::EffectsSettings& settings) const override;

    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
