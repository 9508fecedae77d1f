#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"

namespace Orvane::Proc {

SettingsEffectFloodFill::SettingsEffectFloodFill() = default;
SettingsEffectFloodFill::SettingsEffectFloodFill(const SettingsEffectFloodFill& other) = default;
SettingsEffectFloodFill::~SettingsEffectFloodFill() = default;
SettingsEffectFloodFill& SettingsEffectFloodFill::operator=(const SettingsEffectFloodFill& other) = default;

bool SettingsEffectFloodFill::operator==(const SettingsEffectFloodFill& other) const
{
    return m_color == other.m_color && m_x == other.m_x && m_y == other.m_y && m_diffLower == other.m_diffLower
           && m_diffUpper == other.m_diffUpper && m_connectivity == other.m_connectivity
           && m_maskOnly == other.m_maskOnly;
}

} // namespace Orvane::Proc
