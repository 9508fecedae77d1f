#include "Proc/Settings/Tone/SettingsEffectDetailsEnhanceEx.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectDetailsEnhanceEx::SettingsEffectDetailsEnhanceEx() = default;
SettingsEffectDetailsEnhanceEx::SettingsEffectDetailsEnhanceEx(const SettingsEffectDetailsEnhanceEx& other) = default;
SettingsEffectDetailsEnhanceEx::~SettingsEffectDetailsEnhanceEx() = default;
SettingsEffectDetailsEnhanceEx&
SettingsEffectDetailsEnhanceEx::operator=(const SettingsEffectDetailsEnhanceEx& other) = default;

bool SettingsEffectDetailsEnhanceEx::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectDetailsEnhanceEx::operator==(const SettingsEffectDetailsEnhanceEx& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
