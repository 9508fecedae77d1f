#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectFaceThinning::SettingsEffectFaceThinning(const Face::Outline& outline) : m_outline(outline)
{
}
SettingsEffectFaceThinning::SettingsEffectFaceThinning(const SettingsEffectFaceThinning& other) = default;
SettingsEffectFaceThinning& SettingsEffectFaceThinning::operator=(const SettingsEffectFaceThinning& other) = default;
SettingsEffectFaceThinning::~SettingsEffectFaceThinning() = default;

bool SettingsEffectFaceThinning::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectFaceThinning::operator==(const SettingsEffectFaceThinning& other) const
{
    return m_outline == other.m_outline && FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
