#include "ParamCore/SettingsEffectRotate.h"

#include "NearlyEqual.h"

namespace Orvane::Proc {

SettingsEffectRotate::SettingsEffectRotate() = default;
SettingsEffectRotate::SettingsEffectRotate(const SettingsEffectRotate&) = default;
SettingsEffectRotate& SettingsEffectRotate::operator=(const SettingsEffectRotate&) = default;
SettingsEffectRotate::~SettingsEffectRotate() = default;

bool SettingsEffectRotate::operator==(const SettingsEffectRotate& other) const
{
    return NearlyEqual(m_angle, other.m_angle) && m_outputSizeMode == other.m_outputSizeMode && m_width == other.m_width
           && m_height == other.m_height && m_bilinear == other.m_bilinear && m_color == other.m_color;
}

} // namespace Orvane::Proc
