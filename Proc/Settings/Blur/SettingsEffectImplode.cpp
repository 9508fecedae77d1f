#include "Proc/Settings/Blur/SettingsEffectImplode.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectImplode::SettingsEffectImplode(double strength, Mode mode) : m_strength(strength), m_mode(mode)
{
}

SettingsEffectImplode::SettingsEffectImplode(const SettingsEffectImplode& other) = default;
SettingsEffectImplode::~SettingsEffectImplode() = default;
SettingsEffectImplode& SettingsEffectImplode::operator=(const SettingsEffectImplode& other) = default;

bool SettingsEffectImplode::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectImplode::operator==(const SettingsEffectImplode& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength) && FamilyComparison::IsEqual(m_mode, other.m_mode);
}

} // namespace Orvane::Proc
