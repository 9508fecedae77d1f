#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Adaptive blur, strongest away from edges.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlurAdaptive : public SettingsImpl<SettingsEffectBlurAdaptive>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BLUR_ADAPTIVE"};

    SettingsEffectBlurAdaptive();
    SettingsEffectBlurAdaptive(const SettingsEffectBlurAdaptive& other);
    ~SettingsEffectBlurAdaptive() override;
    SettingsEffectBlurAdaptive& operator=(const SettingsEffectBlurAdaptive& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectBlurAdaptive& other) const;

    double GetRadius() const { return m_radius; }
    void SetRadius(double radius) { m_radius = radius; }
    double GetSigma() const { return m_sigma; }
    void SetSigma(double sigma) { m_sigma = sigma; }

private:
    double m_radius = 3.0;
    double m_sigma = 1.0;
};

} // namespace Orvane::Proc
