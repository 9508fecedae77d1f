#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectWhiteBalance::SettingsEffectWhiteBalance() = default;
SettingsEffectWhiteBalance::SettingsEffectWhiteBalance(const Proc::Color& color) : m_color(color)
{
}

SettingsEffectWhiteBalance::SettingsEffectWhiteBalance(const SettingsEffectWhiteBalance& other) = default;
SettingsEffectWhiteBalance::~SettingsEffectWhiteBalance() = default;
SettingsEffectWhiteBalance& SettingsEffectWhiteBalance::operator=(const SettingsEffectWhiteBalance& other) = default;

bool SettingsEffectWhiteBalance::IsEmpty() const
{
    return m_color.r == m_color.g && m_color.g == m_color.b;
}

bool SettingsEffectWhiteBalance::operator==(const SettingsEffectWhiteBalance& other) const
{
    return FamilyComparison::IsEqual(m_color, other.m_color);
}

} // namespace Orvane::Proc
