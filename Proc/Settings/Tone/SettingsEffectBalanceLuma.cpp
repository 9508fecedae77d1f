#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBalanceLuma::SettingsEffectBalanceLuma() = default;
SettingsEffectBalanceLuma::SettingsEffectBalanceLuma(int32_t shadows, int32_t highlights, int32_t exposure,
                                                     bool autoContrast)
    : m_shadows(shadows), m_highlights(highlights), m_exposure(exposure), m_autoContrast(autoContrast)
{
}

SettingsEffectBalanceLuma::SettingsEffectBalanceLuma(const SettingsEffectBalanceLuma& other) = default;
SettingsEffectBalanceLuma::~SettingsEffectBalanceLuma() = default;
SettingsEffectBalanceLuma& SettingsEffectBalanceLuma::operator=(const SettingsEffectBalanceLuma& other) = default;

bool SettingsEffectBalanceLuma::IsEmpty() const
{
    return m_shadows == 0 && m_highlights == 0 && m_exposure == 0 && !m_autoContrast;
}

bool SettingsEffectBalanceLuma::operator==(const SettingsEffectBalanceLuma& other) const
{
    return FamilyComparison::IsEqual(m_shadows, other.m_shadows)
           && FamilyComparison::IsEqual(m_highlights, other.m_highlights)
           && FamilyComparison::IsEqual(m_exposure, other.m_exposure)
           && FamilyComparison::IsEqual(m_autoContrast, other.m_autoContrast);
}

} // namespace Orvane::Proc
