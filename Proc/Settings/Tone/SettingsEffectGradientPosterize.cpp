#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectGradientPosterize::SettingsEffectGradientPosterize() = default;
SettingsEffectGradientPosterize::SettingsEffectGradientPosterize(const SettingsEffectGradientPosterize& other) = default;
SettingsEffectGradientPosterize::~SettingsEffectGradientPosterize() = default;
SettingsEffectGradientPosterize& SettingsEffectGradientPosterize::operator=(const SettingsEffectGradientPosterize& other) = default;

const std::string& SettingsEffectGradientPosterize::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectGradientPosterize::Clone() const
{
    return new SettingsEffectGradientPosterize(*this);
}

bool SettingsEffectGradientPosterize::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectGradientPosterize&>(other);
}

bool SettingsEffectGradientPosterize::IsEmpty() const
{
    return m_colorCount == 0;
}

bool SettingsEffectGradientPosterize::operator==(const SettingsEffectGradientPosterize& other) const
{
    return FamilyComparison::IsEqual(m_colorCount, other.m_colorCount);
}

bool SettingsEffectGradientPosterize::operator!=(const SettingsEffectGradientPosterize& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
