#include "Proc/Settings/Tone/SettingsEffectSepia.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectSepia::SettingsEffectSepia() = default;
SettingsEffectSepia::SettingsEffectSepia(const SettingsEffectSepia& other) = default;
SettingsEffectSepia::~SettingsEffectSepia() = default;
SettingsEffectSepia& SettingsEffectSepia::operator=(const SettingsEffectSepia& other) = default;

bool SettingsEffectSepia::IsEmpty() const
{
    return FamilyComparison::IsZero(m_threshold);
}

bool SettingsEffectSepia::operator==(const SettingsEffectSepia& other) const
{
    return FamilyComparison::IsEqual(m_threshold, other.m_threshold);
}

} // namespace Orvane::Proc
