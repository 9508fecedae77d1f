#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// Detail enhancement at a fractional strength.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDetailsEnhanceEx : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DETAILS_EX"};

    SettingsEffectDetailsEnhanceEx();
    SettingsEffectDetailsEnhanceEx(const SettingsEffectDetailsEnhanceEx& other);
    ~SettingsEffectDetailsEnhanceEx() override;
    SettingsEffectDetailsEnhanceEx& operator=(const SettingsEffectDetailsEnhanceEx& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectDetailsEnhanceEx& other) const;
    bool operator!=(const SettingsEffectDetailsEnhanceEx& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    double m_strength = 0.0;
};

} // namespace Orvane::Proc
