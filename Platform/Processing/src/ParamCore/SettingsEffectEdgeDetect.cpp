#include "ParamCore/SettingsEffectEdgeDetect.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectEdgeDetect::SettingsEffectEdgeDetect() = default;
SettingsEffectEdgeDetect::SettingsEffectEdgeDetect(const SettingsEffectEdgeDetect&) = default;
SettingsEffectEdgeDetect& SettingsEffectEdgeDetect::operator=(const SettingsEffectEdgeDetect&) = default;
SettingsEffectEdgeDetect::~SettingsEffectEdgeDetect() = default;

bool SettingsEffectEdgeDetect::operator==(const SettingsEffectEdgeDetect& other) const
{
    return m_mode == other.m_mode && std::fabs(m_lowThreshold - other.m_lowThreshold) <= 0.00001
           && std::fabs(m_highThreshold - other.m_highThreshold) <= 0.00001;
}

} // namespace Orvane::Proc
