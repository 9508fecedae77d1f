#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectColorBalanceAuto::SettingsEffectColorBalanceAuto() = default;
SettingsEffectColorBalanceAuto::SettingsEffectColorBalanceAuto(const SettingsEffectColorBalanceAuto& other) = default;
SettingsEffectColorBalanceAuto::~SettingsEffectColorBalanceAuto() = default;
SettingsEffectColorBalanceAuto&
SettingsEffectColorBalanceAuto::operator=(const SettingsEffectColorBalanceAuto& other) = default;

bool SettingsEffectColorBalanceAuto::IsEmpty() const
{
    return !m_whiteBalance && !m_lightBalance && m_exposure == 0;
}

bool SettingsEffectColorBalanceAuto::operator==(const SettingsEffectColorBalanceAuto& other) const
{
    return FamilyComparison::IsEqual(m_whiteBalance, other.m_whiteBalance)
           && FamilyComparison::IsEqual(m_lightBalance, other.m_lightBalance)
           && FamilyComparison::IsEqual(m_exposure, other.m_exposure);
}

} // namespace Orvane::Proc
