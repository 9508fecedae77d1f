#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectEyeExtending::SettingsEffectEyeExtending(const Face::Eyes& eyes) : m_eyes(eyes)
{
}
SettingsEffectEyeExtending::SettingsEffectEyeExtending(const SettingsEffectEyeExtending& other) = default;
SettingsEffectEyeExtending& SettingsEffectEyeExtending::operator=(const SettingsEffectEyeExtending& other) = default;
SettingsEffectEyeExtending::~SettingsEffectEyeExtending() = default;

bool SettingsEffectEyeExtending::IsEmpty() const
{
    return m_eyes.IsEmpty();
}

bool SettingsEffectEyeExtending::operator==(const SettingsEffectEyeExtending& other) const
{
    return m_eyes == other.m_eyes && FamilyComparison::IsEqual(m_strength, other.m_strength);
}

} // namespace Orvane::Proc
