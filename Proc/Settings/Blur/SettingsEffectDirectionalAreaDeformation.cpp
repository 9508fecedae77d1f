#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectDirectionalAreaDeformation::SettingsEffectDirectionalAreaDeformation(double strength)
    : m_strength(strength)
{
}

SettingsEffectDirectionalAreaDeformation::SettingsEffectDirectionalAreaDeformation(
    const SettingsEffectDirectionalAreaDeformation& other) = default;
SettingsEffectDirectionalAreaDeformation::~SettingsEffectDirectionalAreaDeformation() = default;
SettingsEffectDirectionalAreaDeformation&
SettingsEffectDirectionalAreaDeformation::operator=(const SettingsEffectDirectionalAreaDeformation& other) = default;

bool SettingsEffectDirectionalAreaDeformation::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectDirectionalAreaDeformation::operator==(const SettingsEffectDirectionalAreaDeformation& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength) && FamilyComparison::IsEqual(m_fromX, other.m_fromX)
           && FamilyComparison::IsEqual(m_fromY, other.m_fromY) && FamilyComparison::IsEqual(m_toX, other.m_toX)
           && FamilyComparison::IsEqual(m_toY, other.m_toY) && FamilyComparison::IsEqual(m_size, other.m_size);
}

} // namespace Orvane::Proc
