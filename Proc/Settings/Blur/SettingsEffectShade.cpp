#include "Proc/Settings/Blur/SettingsEffectShade.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectShade::SettingsEffectShade() = default;
SettingsEffectShade::SettingsEffectShade(const SettingsEffectShade& other) = default;
SettingsEffectShade::~SettingsEffectShade() = default;
SettingsEffectShade& SettingsEffectShade::operator=(const SettingsEffectShade& other) = default;

bool SettingsEffectShade::operator==(const SettingsEffectShade& other) const
{
    return FamilyComparison::IsEqual(m_colored, other.m_colored)
           && FamilyComparison::IsEqual(m_azimuth, other.m_azimuth)
           && FamilyComparison::IsEqual(m_elevation, other.m_elevation);
}

} // namespace Orvane::Proc
