#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Lays one of the stock light-leak pictures over the frame.
class PROCFRAMEWORK_EXPORT SettingsEffectLightLeaks : public SettingsImpl<SettingsEffectLightLeaks>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_LIGHT_LEAKS"};

    enum Presets : int32_t
    {
        PRESET_WARM = 0,
        PRESET_SUNSET = 1,
        PRESET_RAINBOW = 2,
        PRESET_COLD = 3,
        PRESET_FLARE = 4,
    };

    SettingsEffectLightLeaks();
    SettingsEffectLightLeaks(const SettingsEffectLightLeaks&);
    SettingsEffectLightLeaks& operator=(const SettingsEffectLightLeaks&);
    ~SettingsEffectLightLeaks() override;

    bool operator==(const SettingsEffectLightLeaks& other) const;

    Presets GetPreset() const { return m_preset; }
    void SetPreset(Presets value) { m_preset = value; }

private:
    Presets m_preset = PRESET_WARM;
};

} // namespace Orvane::Proc
