#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectAutoEnhance::SettingsEffectAutoEnhance() = default;
SettingsEffectAutoEnhance::SettingsEffectAutoEnhance(double intensity) : m_intensity(intensity)
{
}

SettingsEffectAutoEnhance::SettingsEffectAutoEnhance(const SettingsEffectAutoEnhance& other) = default;
SettingsEffectAutoEnhance::~SettingsEffectAutoEnhance() = default;
SettingsEffectAutoEnhance& SettingsEffectAutoEnhance::operator=(const SettingsEffectAutoEnhance& other) = default;

bool SettingsEffectAutoEnhance::operator==(const SettingsEffectAutoEnhance& other) const
{
    return FamilyComparison::IsEqual(m_intensity, other.m_intensity);
}

bool SettingsEffectAutoEnhance::IsIntensityDefault() const
{
    return m_intensity >= 99.99999 && m_intensity <= 100.00001;
}

} // namespace Orvane::Proc
