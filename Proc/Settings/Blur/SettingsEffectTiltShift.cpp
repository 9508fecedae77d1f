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

const std::string& SettingsEffectTiltShift::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectTiltShift::Clone() const
{
    return new SettingsEffectTiltShift(*this);
}

bool SettingsEffectTiltShift::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectTiltShift&>(other);
}

bool SettingsEffectTiltShift::IsEmpty() const
{
    return (m_blur == 0 && m_sharpen == 0) || m_alpha.IsForegroundOnly();
}

bool SettingsEffectTiltShift::operator==(const SettingsEffectTiltShift& other) const
{
    return IsAlphaEqual(other) && IsBlurEqual(other);
}

bool SettingsEffectTiltShift::operator!=(const SettingsEffectTiltShift& other) const
{
    return !(*this == other);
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
