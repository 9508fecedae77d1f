#include "Proc/Settings/Blur/SettingsEffectPixelate.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectPixelate::SettingsEffectPixelate() = default;
SettingsEffectPixelate::SettingsEffectPixelate(const SettingsEffectPixelate& other) = default;
SettingsEffectPixelate::~SettingsEffectPixelate() = default;
SettingsEffectPixelate& SettingsEffectPixelate::operator=(const SettingsEffectPixelate& other) = default;

bool SettingsEffectPixelate::IsEmpty() const
{
    return m_strength < 1e-5;
}

bool SettingsEffectPixelate::operator==(const SettingsEffectPixelate& other) const
{
    return std::abs(m_strength - other.m_strength) < 1e-5 && m_methodDownscale == other.m_methodDownscale
           && m_methodUpscale == other.m_methodUpscale;
}

} // namespace Orvane::Proc
