#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectGuidedFilter::SettingsEffectGuidedFilter(int32_t radius, int32_t depth, double epsilon)
    : m_radius(radius), m_depth(depth), m_epsilon(epsilon)
{
}

SettingsEffectGuidedFilter::SettingsEffectGuidedFilter(const SettingsEffectGuidedFilter& other) = default;
SettingsEffectGuidedFilter::~SettingsEffectGuidedFilter() = default;
SettingsEffectGuidedFilter& SettingsEffectGuidedFilter::operator=(const SettingsEffectGuidedFilter& other) = default;

bool SettingsEffectGuidedFilter::IsEmpty() const
{
    return m_radius == 0 || FamilyComparison::IsZero(m_epsilon) || m_depth == 0;
}

bool SettingsEffectGuidedFilter::operator==(const SettingsEffectGuidedFilter& other) const
{
    return FamilyComparison::IsEqual(m_radius, other.m_radius) && FamilyComparison::IsEqual(m_depth, other.m_depth)
           && FamilyComparison::IsEqual(m_epsilon, other.m_epsilon);
}

} // namespace Orvane::Proc
