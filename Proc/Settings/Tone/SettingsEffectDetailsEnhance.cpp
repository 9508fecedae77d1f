#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectDetailsEnhance::SettingsEffectDetailsEnhance() = default;
SettingsEffectDetailsEnhance::SettingsEffectDetailsEnhance(const SettingsEffectDetailsEnhance& other) = default;
SettingsEffectDetailsEnhance::~SettingsEffectDetailsEnhance() = default;
SettingsEffectDetailsEnhance&
SettingsEffectDetailsEnhance::operator=(const SettingsEffectDetailsEnhance& other) = default;

bool SettingsEffectDetailsEnhance::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectDetailsEnhance::operator==(const SettingsEffectDetailsEnhance& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
