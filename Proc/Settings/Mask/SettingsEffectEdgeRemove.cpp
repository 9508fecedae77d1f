#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"

namespace Orvane::Proc {

SettingsEffectEdgeRemove::SettingsEffectEdgeRemove() = default;
SettingsEffectEdgeRemove::SettingsEffectEdgeRemove(const SettingsEffectEdgeRemove& other) = default;
SettingsEffectEdgeRemove::~SettingsEffectEdgeRemove() = default;
SettingsEffectEdgeRemove& SettingsEffectEdgeRemove::operator=(const SettingsEffectEdgeRemove& other) = default;

bool SettingsEffectEdgeRemove::IsEmpty() const
{
    return m_radius == 0;
}

bool SettingsEffectEdgeRemove::operator==(const SettingsEffectEdgeRemove& other) const
{
    return m_cropInfo == other.m_cropInfo && m_points == other.m_points && m_radius == other.m_radius
           && m_maxValue == other.m_maxValue;
}

} // namespace Orvane::Proc
