#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the colour mix-burn, which burns the frame's colours into
/// each other with a strength from 0 (none) to 1 (full).
class PROCFRAMEWORK_EXPORT SettingsEffectColorMixBurn : public SettingsImpl<SettingsEffectColorMixBurn>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COLOR_MIX_BURN"};

    SettingsEffectColorMixBurn();
    explicit SettingsEffectColorMixBurn(double strength);
    SettingsEffectColorMixBurn(const SettingsEffectColorMixBurn&);
    SettingsEffectColorMixBurn& operator=(const SettingsEffectColorMixBurn&);
    ~SettingsEffectColorMixBurn() override;

    /// The strengths within 1e-5.
    bool operator==(const SettingsEffectColorMixBurn& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    double m_strength = 0.5;
};

} // namespace Orvane::Proc
