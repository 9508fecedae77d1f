#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectRemoveBackground::SettingsEffectRemoveBackground() = default;
SettingsEffectRemoveBackground::SettingsEffectRemoveBackground(const SettingsEffectRemoveBackground& other) = default;
SettingsEffectRemoveBackground::~SettingsEffectRemoveBackground() = default;
SettingsEffectRemoveBackground&
SettingsEffectRemoveBackground::operator=(const SettingsEffectRemoveBackground& other) = default;

bool SettingsEffectRemoveBackground::operator==(const SettingsEffectRemoveBackground& other) const
{
    using FamilyComparison::IsEqual;
    return m_smooth == other.m_smooth && m_morph == other.m_morph && m_adaptValue == other.m_adaptValue
           && IsEqual(m_positionX, other.m_positionX) && IsEqual(m_positionY, other.m_positionY)
           && IsEqual(m_scaleX, other.m_scaleX) && IsEqual(m_scaleY, other.m_scaleY);
}

} // namespace Orvane::Proc
