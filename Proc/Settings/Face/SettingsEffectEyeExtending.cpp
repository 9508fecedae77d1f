#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectEyeExtending::SettingsEffectEyeExtending(const Face::Eyes& eyes) : m_eyes(eyes) {}
SettingsEffectEyeExtending::SettingsEffectEyeExtending(const SettingsEffectEyeExtending& other) = default;
SettingsEffectEyeExtending& SettingsEffectEyeExtending::operator=(const SettingsEffectEyeExtending& other) = default;
SettingsEffectEyeExtending::~SettingsEffectEyeExtending() = default;

const std::string& SettingsEffectEyeExtending::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectEyeExtending::Clone() const
{
    return new SettingsEffectEyeExtending(*this);
}

bool SettingsEffectEyeExtending::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectEyeExtending&>(other);
}

bool SettingsEffectEyeExtending::IsEmpty() const
{
    return m_eyes.IsEmpty();
}

bool SettingsEffectEyeExtending::operator==(const SettingsEffectEyeExtending& other) const
{
    return m_eyes == other.m_eyes && FamilyComparison::IsEqual(m_strength, other.m_strength);
}

bool SettingsEffectEyeExtending::operator!=(const SettingsEffectEyeExtending& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
