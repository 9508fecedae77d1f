#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Detail enhancement at a fractional strength.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDetailsEnhanceEx : public SettingsImpl<SettingsEffectDetailsEnhanceEx>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DETAILS_EX"};

    SettingsEffectDetailsEnhanceEx();
    SettingsEffectDetailsEnhanceEx(const SettingsEffectDetailsEnhanceEx& other);
    ~SettingsEffectDetailsEnhanceEx() override;
    SettingsEffectDetailsEnhanceEx& operator=(const SettingsEffectDetailsEnhanceEx& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectDetailsEnhanceEx& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    double m_strength = 0.0;
};

} // namespace Orvane::Proc
