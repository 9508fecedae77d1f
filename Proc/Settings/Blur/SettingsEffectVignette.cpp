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

bool SettingsEffectVignette::IsEmpty() const
{
    return m_alpha.IsForegroundOnly();
}

bool SettingsEffectVignette::operator==(const SettingsEffectVignette& other) const
{
    return FamilyComparison::IsEqual(m_alpha, other.m_alpha) && FamilyComparison::IsEqual(m_color, other.m_color);
}

} // namespace Orvane::Proc
