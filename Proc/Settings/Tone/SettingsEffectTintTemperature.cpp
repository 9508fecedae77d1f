#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectTintTemperature::SettingsEffectTintTemperature() = default;
SettingsEffectTintTemperature::SettingsEffectTintTemperature(const SettingsEffectTintTemperature& other) = default;
SettingsEffectTintTemperature::~SettingsEffectTintTemperature() = default;
SettingsEffectTintTemperature&
SettingsEffectTintTemperature::operator=(const SettingsEffectTintTemperature& other) = default;

bool SettingsEffectTintTemperature::IsEmpty() const
{
    return m_tint == 0 && m_temperature == 0;
}

bool SettingsEffectTintTemperature::operator==(const SettingsEffectTintTemperature& other) const
{
    return FamilyComparison::IsEqual(m_tint, other.m_tint)
           && FamilyComparison::IsEqual(m_temperature, other.m_temperature);
}

} // namespace Orvane::Proc
