#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingType.h"
#include "GlimmoraPresetsUtilExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <memory>

namespace Orvane::PhotoCore {
class EffectsSettings;
}

namespace Orvane::Glimmora::GlimmoraPresets {

/// The one integer control a preset may offer, mapped by its kind onto the
/// preset's effects. Values are stored as given: no setting clamps them to
/// Min()..Max(), so callers that need it clamp themselves. Callers that need
/// a kind's own operations ask GetType() and cast down:
/// @code
/// if (setting->GetType() == IntensitySettingType::Blending)
///     core = dynamic_cast<const BlendingSetting&>(*setting).ValueToCore();
/// @endcode
class GLIMMORAPRESETSUTIL_EXPORT IIntensitySetting : public virtual PhotoUtil::ISerializable
{
public:
    virtual std::unique_ptr<IIntensitySetting> Clone() const = 0;
    virtual IntensitySettingType GetType() const = 0;
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    /// Sets the value by the inverse of the kind's mapping.
    virtual void LoadValue(const PhotoCore::EffectsSettings& settings) = 0;
    virtual void SaveValue(PhotoCore::EffectsSettings& settings) const = 0;

    ~IIntensitySetting() override;

protected:
    IIntensitySetting() = default;
    IIntensitySetting(const IIntensitySetting&) = default;
    IIntensitySetting& operator=(const IIntensitySetting&) = default;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
