#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Motion blur of the given radius and sigma along a direction in degrees.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlurMotion : public SettingsImpl<SettingsEffectBlurMotion>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BLUR_MOTION"};

    SettingsEffectBlurMotion();
    SettingsEffectBlurMotion(const SettingsEffectBlurMotion& other);
    ~SettingsEffectBlurMotion() override;
    SettingsEffectBlurMotion& operator=(const SettingsEffectBlurMotion& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectBlurMotion& other) const;

    int32_t GetRadius() const { return m_radius; }
    void SetRadius(int32_t radius) { m_radius = radius; }
    double GetSigma() const { return m_sigma; }
    void SetSigma(double sigma) { m_sigma = sigma; }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }

private:
    int32_t m_radius = 0;
    double m_sigma = 0.0;
    double m_angle = 0.0;
};

} // namespace Orvane::Proc
