#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Shading by a light from the given azimuth and elevation, in colour or grey.
class SETTINGSGLIMMORA_EXPORT SettingsEffectShade : public SettingsImpl<SettingsEffectShade>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SHADE"};

    SettingsEffectShade();
    SettingsEffectShade(const SettingsEffectShade& other);
    ~SettingsEffectShade() override;
    SettingsEffectShade& operator=(const SettingsEffectShade& other);

    bool operator==(const SettingsEffectShade& other) const;

    bool GetColored() const { return m_colored; }
    void SetColored(bool colored) { m_colored = colored; }
    double GetAzimuth() const { return m_azimuth; }
    void SetAzimuth(double azimuth) { m_azimuth = azimuth; }
    double GetElevation() const { return m_elevation; }
    void SetElevation(double elevation) { m_elevation = elevation; }

private:
    bool m_colored = false;
    double m_azimuth = 0.0;
    double m_elevation = 0.0;
};

} // namespace Orvane::Proc
