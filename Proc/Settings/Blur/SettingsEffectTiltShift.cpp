#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"

namespace Orvane::Proc {

SettingsEffectTiltShift::SettingsEffectTiltShift()
{
    m_alpha.SetForeground(0);
    m_alpha.SetBackground(255);
}

SettingsEffectTiltShift::SettingsEffectTiltShift(const SettingsEffectTiltShift& other) = default;
SettingsEffectTiltShift::~SettingsEffectTiltShift() = default;
SettingsEffectTiltShift& SettingsEffectTiltShift::operator=(const SettingsEffectTiltShift& other) = default;

bool SettingsEffectTiltShift::IsEmpty() const
{
    return (m_blur == 0 && m_sharpen == 0) || m_alpha.IsForegroundOnly();
}

bool SettingsEffectTiltShift::operator==(const SettingsEffectTiltShift& other) const
{
    return IsAlphaEqual(other) && IsBlurEqual(other);
}

bool SettingsEffectTiltShift::IsAlphaEqual(const SettingsEffectTiltShift& other) const
{
    return m_alpha == other.m_alpha;
}

bool SettingsEffectTiltShift::IsBlurEqual(const SettingsEffectTiltShift& other) const
{
    return m_blur == other.m_blur && m_sharpen == other.m_sharpen;
}

} // namespace Orvane::Proc
