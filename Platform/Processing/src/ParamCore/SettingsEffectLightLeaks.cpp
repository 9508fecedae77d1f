#include "ParamCore/SettingsEffectLightLeaks.h"

namespace Orvane::Proc {

SettingsEffectLightLeaks::SettingsEffectLightLeaks() = default;
SettingsEffectLightLeaks::SettingsEffectLightLeaks(const SettingsEffectLightLeaks&) = default;
SettingsEffectLightLeaks& SettingsEffectLightLeaks::operator=(const SettingsEffectLightLeaks&) = default;
SettingsEffectLightLeaks::~SettingsEffectLightLeaks() = default;

bool SettingsEffectLightLeaks::operator==(const SettingsEffectLightLeaks& other) const
{
    return m_preset == other.m_preset;
}

} // namespace Orvane::Proc
