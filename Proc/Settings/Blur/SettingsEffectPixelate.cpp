#include "Proc/Settings/Blur/SettingsEffectPixelate.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectPixelate::SettingsEffectPixelate() = default;
SettingsEffectPixelate::SettingsEffectPixelate(const SettingsEffectPixelate& other) = default;
SettingsEffectPixelate::~SettingsEffectPixelate() = default;
SettingsEffectPixelate& SettingsEffectPixelate::operator=(const SettingsEffectPixelate& other) = default;

const std::string& SettingsEffectPixelate::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectPixelate::Clone() const
{
    return new SettingsEffectPixelate(*this);
}

bool SettingsEffectPixelate::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectPixelate&>(other);
}

bool SettingsEffectPixelate::IsEmpty() const
{
    return m_strength < 1e-5;
}

bool SettingsEffectPixelate::operator==(const SettingsEffectPixelate& other) const
{
    return std::abs(m_strength - other.m_strength) < 1e-5 && m_methodDownscale == other.m_methodDownscale
        && m_methodUpscale == other.m_methodUpscale;
}

bool SettingsEffectPixelate::operator!=(const SettingsEffectPixelate& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
