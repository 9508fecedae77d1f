#include "Proc/Settings/Blur/SettingsEffectVignette.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectVignette::SettingsEffectVignette()
{
    m_alpha.SetForeground(0);
    m_alpha.SetBackground(255);
}

SettingsEffectVignette::SettingsEffectVignette(const SettingsEffectVignette& other) = default;
SettingsEffectVignette::~SettingsEffectVignette() = default;
SettingsEffectVignette& SettingsEffectVignette::operator=(const SettingsEffectVignette& other) = default;

const std::string& SettingsEffectVignette::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectVignette::Clone() const
{
    return new SettingsEffectVignette(*this);
}

bool SettingsEffectVignette::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectVignette&>(other);
}

bool SettingsEffectVignette::IsEmpty() const
{
    return m_alpha.IsForegroundOnly();
}

bool SettingsEffectVignette::operator==(const SettingsEffectVignette& other) const
{
    return FamilyComparison::IsEqual(m_alpha, other.m_alpha)
        && FamilyComparison::IsEqual(m_color, other.m_color);
}

bool SettingsEffectVignette::operator!=(const SettingsEffectVignette& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
