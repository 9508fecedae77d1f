#include "ParamCore/SettingsEffectHalfTone.h"

#include "NearlyEqual.h"

namespace Orvane::Proc {

SettingsEffectHalfTone::SettingsEffectHalfTone() = default;
SettingsEffectHalfTone::SettingsEffectHalfTone(const SettingsEffectHalfTone&) = default;
SettingsEffectHalfTone& SettingsEffectHalfTone::operator=(const SettingsEffectHalfTone&) = default;
SettingsEffectHalfTone::~SettingsEffectHalfTone() = default;

bool SettingsEffectHalfTone::operator==(const SettingsEffectHalfTone& other) const
{
    return m_backGroundColor == other.m_backGroundColor && m_dotColor == other.m_dotColor
           && NearlyEqual(m_colourSize, other.m_colourSize) && NearlyEqual(m_dotSize, other.m_dotSize)
           && NearlyEqual(m_threshold, other.m_threshold) && m_angle == other.m_angle;
}

} // namespace Orvane::Proc
