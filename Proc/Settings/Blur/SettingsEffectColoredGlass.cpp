#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectColoredGlass::SettingsEffectColoredGlass() = default;
SettingsEffectColoredGlass::SettingsEffectColoredGlass(const SettingsEffectColoredGlass& other) = default;
SettingsEffectColoredGlass::~SettingsEffectColoredGlass() = default;
SettingsEffectColoredGlass& SettingsEffectColoredGlass::operator=(const SettingsEffectColoredGlass& other) = default;

bool SettingsEffectColoredGlass::IsEmpty() const
{
    return m_alpha == 0;
}

bool SettingsEffectColoredGlass::operator==(const SettingsEffectColoredGlass& other) const
{
    return FamilyComparison::IsEqual(m_color, other.m_color) && FamilyComparison::IsEqual(m_alpha, other.m_alpha);
}

} // namespace Orvane::Proc
