#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the fish-eye distortion: how far the centre bulges, 0 for none.
class PROCFRAMEWORK_EXPORT SettingsEffectFishEye : public SettingsImpl<SettingsEffectFishEye>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FISH_EYE"};

    SettingsEffectFishEye();
    SettingsEffectFishEye(const SettingsEffectFishEye&);
    SettingsEffectFishEye& operator=(const SettingsEffectFishEye&);
    ~SettingsEffectFishEye() override;

    /// The values within 1e-5.
    bool operator==(const SettingsEffectFishEye& other) const;

    double GetDeviation() const { return m_deviation; }
    void SetDeviation(double value) { m_deviation = value; }

private:
    double m_deviation = 0.5;
};

} // namespace Orvane::Proc
