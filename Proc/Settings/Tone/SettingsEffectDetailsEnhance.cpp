#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectDetailsEnhance::SettingsEffectDetailsEnhance() = default;
SettingsEffectDetailsEnhance::SettingsEffectDetailsEnhance(const SettingsEffectDetailsEnhance& other) = default;
SettingsEffectDetailsEnhance::~SettingsEffectDetailsEnhance() = default;
SettingsEffectDetailsEnhance& SettingsEffectDetailsEnhance::operator=(const SettingsEffectDetailsEnhance& other) = default;

const std::string& SettingsEffectDetailsEnhance::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDetailsEnhance::Clone() const
{
    return new SettingsEffectDetailsEnhance(*this);
}

bool SettingsEffectDetailsEnhance::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectDetailsEnhance&>(other);
}

bool SettingsEffectDetailsEnhance::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectDetailsEnhance::operator==(const SettingsEffectDetailsEnhance& other) const
{
    return FamilyComparison::IsEqual(m_strength, other.m_strength);
}

bool SettingsEffectDetailsEnhance::operator!=(const SettingsEffectDetailsEnhance& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
