#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectVibrance::SettingsEffectVibrance() = default;
SettingsEffectVibrance::SettingsEffectVibrance(const SettingsEffectVibrance& other) = default;
SettingsEffectVibrance::~SettingsEffectVibrance() = default;
SettingsEffectVibrance& SettingsEffectVibrance::operator=(const SettingsEffectVibrance& other) = default;

bool SettingsEffectVibrance::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectVibrance::operator==(const SettingsEffectVibrance& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
