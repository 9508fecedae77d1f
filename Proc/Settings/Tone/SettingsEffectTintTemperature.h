#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Tint (green to magenta) and colour temperature shifts.
class SETTINGSGLIMMORA_EXPORT SettingsEffectTintTemperature : public SettingsImpl<SettingsEffectTintTemperature>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_TINT_TEMPERATURE"};

    SettingsEffectTintTemperature();
    SettingsEffectTintTemperature(const SettingsEffectTintTemperature& other);
    ~SettingsEffectTintTemperature() override;
    SettingsEffectTintTemperature& operator=(const SettingsEffectTintTemperature& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectTintTemperature& other) const;

    int32_t GetTint() const { return m_tint; }
    void SetTint(int32_t tint) { m_tint = tint; }
    int32_t GetTemperature() const { return m_temperature; }
    void SetTemperature(int32_t temperature) { m_temperature = temperature; }

private:
    int32_t m_tint = 0;
    int32_t m_temperature = 0;
};

} // namespace Orvane::Proc
