#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Automatic enhancement at a strength given in percent (100 is the full
/// automatic correction). The effect always runs.
class SETTINGSGLIMMORA_EXPORT SettingsEffectAutoEnhance : public SettingsImpl<SettingsEffectAutoEnhance>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_AUTO_ENHANCE"};

    SettingsEffectAutoEnhance();
    explicit SettingsEffectAutoEnhance(double intensity);
    SettingsEffectAutoEnhance(const SettingsEffectAutoEnhance& other);
    ~SettingsEffectAutoEnhance() override;
    SettingsEffectAutoEnhance& operator=(const SettingsEffectAutoEnhance& other);

    bool operator==(const SettingsEffectAutoEnhance& other) const;

    double GetIntensity() const { return m_intensity; }
    void SetIntensity(double intensity) { m_intensity = intensity; }

    /// True when the intensity is the full 100 percent, within 1e-5.
    bool IsIntensityDefault() const;

private:
    double m_intensity = 100.0;
};

} // namespace Orvane::Proc
