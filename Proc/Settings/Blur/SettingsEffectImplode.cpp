#include "Proc/Settings/Blur/SettingsEffectImplode.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectImplode::SettingsEffectImplode(double strength, Mode mode) : m_strength(strength), m_mode(mode)
{
}

SettingsEffectImplode::SettingsEffectImplode(const SettingsEffectImplode& other) = default;
SettingsEffectImplode::~SettingsEffectImplode() = default;
SettingsEffectImplode& SettingsEffectImplode::operator=(const SettingsEffectImplode& other) = default;

const std::string& SettingsEffectImplode::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectImplode::Clone() const
{
    return new SettingsEffectImplode(*this);
}

bool SettingsEffectImplode::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectImplode&>(other);
}

bool SettingsEffectImplode::IsEmpty() const
{
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectImplode::operator==(const SettingsEffectImplode& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength)
        && FamilyComparison::IsEqual(m_mode, other.m_mode);
}

bool SettingsEffectImplode::operator!=(const SettingsEffectImplode& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
