#include "Proc/Settings/Mask/SettingsEffectFindContours.h"

namespace Orvane::Proc {

SettingsEffectFindContours::SettingsEffectFindContours(const std::vector<uint8_t>& values, Approx approx)
    : m_values(values), m_approx(approx)
{
}

SettingsEffectFindContours::SettingsEffectFindContours(const SettingsEffectFindContours& other) = default;
SettingsEffectFindContours::~SettingsEffectFindContours() = default;
SettingsEffectFindContours& SettingsEffectFindContours::operator=(const SettingsEffectFindContours& other) = default;

bool SettingsEffectFindContours::operator==(const SettingsEffectFindContours& other) const
{
    return m_values == other.m_values && m_approx == other.m_approx && m_needHierarchy == other.m_needHierarchy;
}

void SettingsEffectFindContours::SetValues(const std::vector<uint8_t>& values)
{
    m_values = values;
}

void SettingsEffectFindContours::SetContours(const Contours& contours)
{
    m_contours = contours;
}

void SettingsEffectFindContours::SetHierarchy(const Hierarchy& hierarchy)
{
    m_hierarchy = hierarchy;
}

} // namespace Orvane::Proc
