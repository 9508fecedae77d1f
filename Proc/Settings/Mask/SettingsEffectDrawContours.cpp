#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"

namespace Orvane::Proc {

SettingsEffectDrawContours::SettingsEffectDrawContours() = default;

SettingsEffectDrawContours::SettingsEffectDrawContours(const Contour& contour, const Color& color)
    : m_contours{contour}, m_color(color)
{
}

SettingsEffectDrawContours::SettingsEffectDrawContours(const Contours& contours, const Color& color)
    : m_contours(contours), m_color(color)
{
}

SettingsEffectDrawContours::SettingsEffectDrawContours(const SettingsEffectDrawContours& other) = default;
SettingsEffectDrawContours::~SettingsEffectDrawContours() = default;
SettingsEffectDrawContours& SettingsEffectDrawContours::operator=(const SettingsEffectDrawContours& other) = default;

bool SettingsEffectDrawContours::IsEmpty() const
{
    return m_contours.empty();
}

bool SettingsEffectDrawContours::operator==(const SettingsEffectDrawContours& other) const
{
    return m_contours == other.m_contours && m_color == other.m_color && m_contourIndex == other.m_contourIndex
           && m_thickness == other.m_thickness && m_lineType == other.m_lineType && m_offsetX == other.m_offsetX
           && m_offsetY == other.m_offsetY;
}

void SettingsEffectDrawContours::SetContours(const Contours& contours)
{
    m_contours = contours;
}

} // namespace Orvane::Proc
