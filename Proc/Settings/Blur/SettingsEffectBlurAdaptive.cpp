#include "Proc/Settings/Blur/SettingsEffectBlurAdaptive.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBlurAdaptive::SettingsEffectBlurAdaptive() = default;
SettingsEffectBlurAdaptive::SettingsEffectBlurAdaptive(const SettingsEffectBlurAdaptive& other) = default;
SettingsEffectBlurAdaptive::~SettingsEffectBlurAdaptive() = default;
SettingsEffectBlurAdaptive& SettingsEffectBlurAdaptive::operator=(const SettingsEffectBlurAdaptive& other) = default;

bool SettingsEffectBlurAdaptive::IsEmpty() const
{
    return FamilyComparison::IsZero(m_radius) || FamilyComparison::IsZero(m_sigma);
}

bool SettingsEffectBlurAdaptive::operator==(const SettingsEffectBlurAdaptive& other) const
{
    return FamilyComparison::IsEqual(m_radius, other.m_radius) && FamilyComparison::IsEqual(m_sigma, other.m_sigma);
}

} // namespace Orvane::Proc
