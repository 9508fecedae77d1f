#include "Proc/Settings/Tone/SettingsEffectSepia.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectSepia::SettingsEffectSepia() = default;
SettingsEffectSepia::SettingsEffectSepia(const SettingsEffectSepia& other) = default;
SettingsEffectSepia::~SettingsEffectSepia() = default;
SettingsEffectSepia& SettingsEffectSepia::operator=(const SettingsEffectSepia& other) = default;

const std::string& SettingsEffectSepia::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectSepia::Clone() const
{
    return new SettingsEffectSepia(*this);
}

bool SettingsEffectSepia::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectSepia&>(other);
}

bool SettingsEffectSepia::IsEmpty() const
{
    return FamilyComparison::IsZero(m_threshold);
}

bool SettingsEffectSepia::operator==(const SettingsEffectSepia& other) const
{
    return FamilyComparison::IsEqual(m_threshold, other.m_threshold);
}

bool SettingsEffectSepia::operator!=(const SettingsEffectSepia& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
