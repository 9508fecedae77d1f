#include "Proc/Settings/Blur/SettingsEffectBlurMotion.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBlurMotion::SettingsEffectBlurMotion() = default;
SettingsEffectBlurMotion::SettingsEffectBlurMotion(const SettingsEffectBlurMotion& other) = default;
SettingsEffectBlurMotion::~SettingsEffectBlurMotion() = default;
SettingsEffectBlurMotion& SettingsEffectBlurMotion::operator=(const SettingsEffectBlurMotion& other) = default;

bool SettingsEffectBlurMotion::IsEmpty() const
{
    return m_radius == 0;
}

bool SettingsEffectBlurMotion::operator==(const SettingsEffectBlurMotion& other) const
{
    return FamilyComparison::IsEqual(m_radius, other.m_radius) && FamilyComparison::IsEqual(m_sigma, other.m_sigma)
           && FamilyComparison::IsEqual(m_angle, other.m_angle);
}

} // namespace Orvane::Proc
