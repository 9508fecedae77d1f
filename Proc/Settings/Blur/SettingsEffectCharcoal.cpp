#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectCharcoal::SettingsEffectCharcoal() = default;
SettingsEffectCharcoal::SettingsEffectCharcoal(const SettingsEffectCharcoal& other) = default;
SettingsEffectCharcoal::~SettingsEffectCharcoal() = default;
SettingsEffectCharcoal& SettingsEffectCharcoal::operator=(const SettingsEffectCharcoal& other) = default;

bool SettingsEffectCharcoal::IsEmpty() const
{
    return m_radius == 0;
}

bool SettingsEffectCharcoal::operator==(const SettingsEffectCharcoal& other) const
{
    return FamilyComparison::IsEqual(m_radius, other.m_radius) && FamilyComparison::IsEqual(m_sigma, other.m_sigma);
}

} // namespace Orvane::Proc
