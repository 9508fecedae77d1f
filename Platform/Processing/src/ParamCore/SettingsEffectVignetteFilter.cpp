#include "ParamCore/SettingsEffectVignetteFilter.h"

#include "NearlyEqual.h"

namespace Orvane::Proc {

SettingsEffectVignetteFilter::SettingsEffectVignetteFilter() = default;
SettingsEffectVignetteFilter::SettingsEffectVignetteFilter(const SettingsEffectVignetteFilter&) = default;
SettingsEffectVignetteFilter& SettingsEffectVignetteFilter::operator=(const SettingsEffectVignetteFilter&) = default;
SettingsEffectVignetteFilter::~SettingsEffectVignetteFilter() = default;

bool SettingsEffectVignetteFilter::operator==(const SettingsEffectVignetteFilter& other) const
{
    return m_form == other.m_form && m_smooth == other.m_smooth && m_aspect == other.m_aspect
           && NearlyEqual(m_x0Coord, other.m_x0Coord) && NearlyEqual(m_y0Coord, other.m_y0Coord)
           && NearlyEqual(m_rInternal, other.m_rInternal) && NearlyEqual(m_rExternal, other.m_rExternal)
           && m_color == other.m_color;
}

} // namespace Orvane::Proc
