#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectColorBalanceAuto::SettingsEffectColorBalanceAuto() = default;
SettingsEffectColorBalanceAuto::SettingsEffectColorBalanceAuto(const SettingsEffectColorBalanceAuto& other) = default;
SettingsEffectColorBalanceAuto::~SettingsEffectColorBalanceAuto() = default;
SettingsEffectColorBalanceAuto& SettingsEffectColorBalanceAuto::operator=(const SettingsEffectColorBalanceAuto& other) = default;

const std::string& SettingsEffectColorBalanceAuto::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectColorBalanceAuto::Clone() const
{
    return new SettingsEffectColorBalanceAuto(*this);
}

bool SettingsEffectColorBalanceAuto::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectColorBalanceAuto&>(other);
}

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

bool SettingsEffectColorBalanceAuto::operator!=(const SettingsEffectColorBalanceAuto& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
