#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectFaceThinning::SettingsEffectFaceThinning(const Face::Outline& outline) : m_outline(outline) {}
SettingsEffectFaceThinning::SettingsEffectFaceThinning(const SettingsEffectFaceThinning& other) = default;
SettingsEffectFaceThinning& SettingsEffectFaceThinning::operator=(const SettingsEffectFaceThinning& other) = default;
SettingsEffectFaceThinning::~SettingsEffectFaceThinning() = default;

const std::string& SettingsEffectFaceThinning::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFaceThinning::Clone() const
{
    return new SettingsEffectFaceThinning(*this);
}

bool SettingsEffectFaceThinning::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFaceThinning&>(other);
}

bool SettingsEffectFaceThinning::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectFaceThinning::operator==(const SettingsEffectFaceThinning& other) const
{
    return m_outline == other.m_outline && FamilyComparison::IsEqual(m_strength, other.m_strength);
}

bool SettingsEffectFaceThinning::operator!=(const SettingsEffectFaceThinning& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
