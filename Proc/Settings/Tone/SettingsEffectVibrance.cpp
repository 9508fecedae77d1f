#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectVibrance::SettingsEffectVibrance() = default;
SettingsEffectVibrance::SettingsEffectVibrance(const SettingsEffectVibrance& other) = default;
SettingsEffectVibrance::~SettingsEffectVibrance() = default;
SettingsEffectVibrance& SettingsEffectVibrance::operator=(const SettingsEffectVibrance& other) = default;

const std::string& SettingsEffectVibrance::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectVibrance::Clone() const
{
    return new SettingsEffectVibrance(*this);
}

bool SettingsEffectVibrance::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectVibrance&>(other);
}

bool SettingsEffectVibrance::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectVibrance::operator==(const SettingsEffectVibrance& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength);
}

bool SettingsEffectVibrance::operator!=(const SettingsEffectVibrance& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
