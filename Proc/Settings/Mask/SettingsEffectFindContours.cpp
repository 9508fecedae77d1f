#include "Proc/Settings/Mask/SettingsEffectFindContours.h"

namespace Orvane::Proc {

SettingsEffectFindContours::SettingsEffectFindContours(const std::vector<uint8_t>& values, Approx approx)
    : m_values(values)
    , m_approx(approx)
{
}

SettingsEffectFindContours::SettingsEffectFindContours(const SettingsEffectFindContours& other) = default;
SettingsEffectFindContours::~SettingsEffectFindContours() = default;
SettingsEffectFindContours& SettingsEffectFindContours::operator=(const SettingsEffectFindContours& other) = default;

const std::string& SettingsEffectFindContours::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFindContours::Clone() const
{
    return new SettingsEffectFindContours(*this);
}

bool SettingsEffectFindContours::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFindContours&>(other);
}

bool SettingsEffectFindContours::operator==(const SettingsEffectFindContours& other) const
{
    return m_values == other.m_values && m_approx == other.m_approx && m_needHierarchy == other.m_needHierarchy;
}

bool SettingsEffectFindContours::operator!=(const SettingsEffectFindContours& other) const
{
    return !(*this == other);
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
