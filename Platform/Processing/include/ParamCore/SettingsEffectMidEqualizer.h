#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the mid equalizer, a two-input effect that moves each colour
/// channel's mean and spread of its first frame to those of its second. It
/// has no values of its own.
class PROCFRAMEWORK_EXPORT SettingsEffectMidEqualizer : public SettingsImpl<SettingsEffectMidEqualizer>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_MID_EQUALIZER"};

    SettingsEffectMidEqualizer();
    SettingsEffectMidEqualizer(const SettingsEffectMidEqualizer&);
    SettingsEffectMidEqualizer& operator=(const SettingsEffectMidEqualizer&);
    ~SettingsEffectMidEqualizer() override;

    bool operator==(const SettingsEffectMidEqualizer& other) const;
};

} // namespace Orvane::Proc
