#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the horizon alignment. Whether a horizon was found and its
/// measured tilt are the effect's results (it then rotates the frame by the
/// negative angle); only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepAligner
    : public SettingsImpl<SettingsEffectDeepAligner, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_ALIGNER"};

    SettingsEffectDeepAligner();
    /// Copies the neural part of the argument; no horizon, angle 0.
    explicit SettingsEffectDeepAligner(const BaseSettingsNeural& neural);
    SettingsEffectDeepAligner(const SettingsEffectDeepAligner& other);
    ~SettingsEffectDeepAligner() override;
    SettingsEffectDeepAligner& operator=(const SettingsEffectDeepAligner& other);

    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }
    bool IsHorizonDetected() const { return m_horizonDetected; }
    void SetHorizonDetected(bool detected) { m_horizonDetected = detected; }

private:
    double m_angle = 0.0;
    bool m_horizonDetected = false;
};

} // namespace Orvane::Proc
