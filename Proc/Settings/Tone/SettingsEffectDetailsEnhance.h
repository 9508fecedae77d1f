#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Detail enhancement at an integer strength.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDetailsEnhance : public SettingsImpl<SettingsEffectDetailsEnhance>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DETAILS"};

    SettingsEffectDetailsEnhance();
    SettingsEffectDetailsEnhance(const SettingsEffectDetailsEnhance& other);
    ~SettingsEffectDetailsEnhance() override;
    SettingsEffectDetailsEnhance& operator=(const SettingsEffectDetailsEnhance& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectDetailsEnhance& other) const;

    int32_t GetStrength() const { return m_strength; }
    void SetStrength(int32_t strength) { m_strength = strength; }

private:
    int32_t m_strength = 0;
};

} // namespace Orvane::Proc
