#include "Proc/Settings/Blur/SettingsEffectAcid.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectAcid::SettingsEffectAcid() = default;
SettingsEffectAcid::SettingsEffectAcid(int32_t radius, double sigma) : m_radius(radius), m_sigma(sigma)
{
}

SettingsEffectAcid::SettingsEffectAcid(const SettingsEffectAcid& other) = default;
SettingsEffectAcid::~SettingsEffectAcid() = default;
SettingsEffectAcid& SettingsEffectAcid::operator=(const SettingsEffectAcid& other) = default;

bool SettingsEffectAcid::IsEmpty() const
{
    return m_radius == 0;
}

bool SettingsEffectAcid::operator==(const SettingsEffectAcid& other) const
{
    return FamilyComparison::IsEqual(m_radius, other.m_radius) && FamilyComparison::IsEqual(m_sigma, other.m_sigma);
}

} // namespace Orvane::Proc
