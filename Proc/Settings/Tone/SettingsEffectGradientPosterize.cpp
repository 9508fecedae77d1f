#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectGradientPosterize::SettingsEffectGradientPosterize() = default;
SettingsEffectGradientPosterize::SettingsEffectGradientPosterize(const SettingsEffectGradientPosterize& other) =
    default;
SettingsEffectGradientPosterize::~SettingsEffectGradientPosterize() = default;
SettingsEffectGradientPosterize&
SettingsEffectGradientPosterize::operator=(const SettingsEffectGradientPosterize& other) = default;

bool SettingsEffectGradientPosterize::IsEmpty() const
{
    return m_colorCount == 0;
}

bool SettingsEffectGradientPosterize::operator==(const SettingsEffectGradientPosterize& other) const
{
    return FamilyComparison::IsEqual(m_colorCount, other.m_colorCount);
}

} // namespace Orvane::Proc
