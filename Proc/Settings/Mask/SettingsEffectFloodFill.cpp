#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"

namespace Orvane::Proc {

SettingsEffectFloodFill::SettingsEffectFloodFill() = default;
SettingsEffectFloodFill::SettingsEffectFloodFill(const SettingsEffectFloodFill& other) = default;
SettingsEffectFloodFill::~SettingsEffectFloodFill() = default;
SettingsEffectFloodFill& SettingsEffectFloodFill::operator=(const SettingsEffectFloodFill& other) = default;

const std::string& SettingsEffectFloodFill::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFloodFill::Clone() const
{
    return new SettingsEffectFloodFill(*this);
}

bool SettingsEffectFloodFill::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFloodFill&>(other);
}

bool SettingsEffectFloodFill::operator==(const SettingsEffectFloodFill& other) const
{
    return m_color == other.m_color
        && m_x == other.m_x
        && m_y == other.m_y
        && m_diffLower == other.m_diffLower
        && m_diffUpper == other.m_diffUpper
        && m_connectivity == other.m_connectivity
        && m_maskOnly == other.m_maskOnly;
}

bool SettingsEffectFloodFill::operator!=(const SettingsEffectFloodFill& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
