#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Charcoal drawing: edges traced with the given radius and sigma. A radius of 0 leaves the
/// frame as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCharcoal : public SettingsImpl<SettingsEffectCharcoal>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CHARCOAL"};

    SettingsEffectCharcoal();
    SettingsEffectCharcoal(const SettingsEffectCharcoal& other);
    ~SettingsEffectCharcoal() override;
    SettingsEffectCharcoal& operator=(const SettingsEffectCharcoal& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectCharcoal& other) const;

    int32_t GetRadius() const { return m_radius; }
    void SetRadius(int32_t radius) { m_radius = radius; }
    double GetSigma() const { return m_sigma; }
    void SetSigma(double sigma) { m_sigma = sigma; }

private:
    int32_t m_radius = 0;
    double m_sigma = 0.5;
};

} // namespace Orvane::Proc
