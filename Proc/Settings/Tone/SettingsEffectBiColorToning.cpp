#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBiColorToning::SettingsEffectBiColorToning() = default;
SettingsEffectBiColorToning::SettingsEffectBiColorToning(const SettingsEffectBiColorToning& other) = default;
SettingsEffectBiColorToning::~SettingsEffectBiColorToning() = default;
SettingsEffectBiColorToning& SettingsEffectBiColorToning::operator=(const SettingsEffectBiColorToning& other) = default;

bool SettingsEffectBiColorToning::operator==(const SettingsEffectBiColorToning& other) const
{
    return FamilyComparison::IsEqual(m_colorFirst, other.m_colorFirst)
           && FamilyComparison::IsEqual(m_colorSecond, other.m_colorSecond);
}

} // namespace Orvane::Proc
