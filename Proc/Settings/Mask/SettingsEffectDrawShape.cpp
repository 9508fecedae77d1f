#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectDrawShape::SettingsEffectDrawShape() = default;
SettingsEffectDrawShape::SettingsEffectDrawShape(const SettingsEffectDrawShape& other) = default;
SettingsEffectDrawShape::~SettingsEffectDrawShape() = default;
SettingsEffectDrawShape& SettingsEffectDrawShape::operator=(const SettingsEffectDrawShape& other) = default;

bool SettingsEffectDrawShape::operator==(const SettingsEffectDrawShape& other) const
{
    using FamilyComparison::IsEqual;
    return m_type == other.m_type && m_color == other.m_color && m_centerPoint == other.m_centerPoint
           && m_thickness == other.m_thickness && IsEqual(m_angle, other.m_angle)
           && IsEqual(m_startAngle, other.m_startAngle) && IsEqual(m_endAngle, other.m_endAngle)
           && m_width == other.m_width && m_height == other.m_height;
}

} // namespace Orvane::Proc
