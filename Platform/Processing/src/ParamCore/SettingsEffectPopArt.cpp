#include "ParamCore/SettingsEffectPopArt.h"

#include "NearlyEqual.h"

namespace Orvane::Proc {

SettingsEffectPopArt::SettingsEffectPopArt() = default;
SettingsEffectPopArt::SettingsEffectPopArt(const SettingsEffectPopArt&) = default;
SettingsEffectPopArt& SettingsEffectPopArt::operator=(const SettingsEffectPopArt&) = default;
SettingsEffectPopArt::~SettingsEffectPopArt() = default;

bool SettingsEffectPopArt::operator==(const SettingsEffectPopArt& other) const
{
    return NearlyEqual(m_saturation, other.m_saturation) && NearlyEqual(m_hue, other.m_hue)
           && NearlyEqual(m_offset, other.m_offset) && NearlyEqual(m_scale, other.m_scale) && m_levels == other.m_levels
           && m_amountVertical == other.m_amountVertical && m_amountHorizontal == other.m_amountHorizontal
           && m_invertScale == other.m_invertScale && m_disproportionPolicy == other.m_disproportionPolicy;
}

} // namespace Orvane::Proc
