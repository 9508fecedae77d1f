#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Vibrance: saturation raised most where it is low.
class SETTINGSGLIMMORA_EXPORT SettingsEffectVibrance : public SettingsImpl<SettingsEffectVibrance>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_VIBRANCE"};

    SettingsEffectVibrance();
    SettingsEffectVibrance(const SettingsEffectVibrance& other);
    ~SettingsEffectVibrance() override;
    SettingsEffectVibrance& operator=(const SettingsEffectVibrance& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectVibrance& other) const;

    int32_t GetStrength() const { return m_strength; }
    void SetStrength(int32_t strength) { m_strength = strength; }

private:
    int32_t m_strength = 0;
};

} // namespace Orvane::Proc
