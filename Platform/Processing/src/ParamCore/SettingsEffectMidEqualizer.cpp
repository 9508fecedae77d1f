#include "ParamCore/SettingsEffectMidEqualizer.h"

namespace Orvane::Proc {

SettingsEffectMidEqualizer::SettingsEffectMidEqualizer() = default;
SettingsEffectMidEqualizer::SettingsEffectMidEqualizer(const SettingsEffectMidEqualizer&) = default;
SettingsEffectMidEqualizer& SettingsEffectMidEqualizer::operator=(const SettingsEffectMidEqualizer&) = default;
SettingsEffectMidEqualizer::~SettingsEffectMidEqualizer() = default;

bool SettingsEffectMidEqualizer::operator==(const SettingsEffectMidEqualizer&) const
{
    return true;
}

} // namespace Orvane::Proc
