#include "ParamCore/SettingsEffectPosterize.h"

namespace Orvane::Proc {

SettingsEffectPosterize::SettingsEffectPosterize() = default;
SettingsEffectPosterize::SettingsEffectPosterize(const SettingsEffectPosterize&) = default;
SettingsEffectPosterize& SettingsEffectPosterize::operator=(const SettingsEffectPosterize&) = default;
SettingsEffectPosterize::~SettingsEffectPosterize() = default;

bool SettingsEffectPosterize::IsEmpty() const
{
    return m_colorsNumber <= 0;
}

bool SettingsEffectPosterize::operator==(const SettingsEffectPosterize& other) const
{
    return m_colorsNumber == other.m_colorsNumber && m_isPal == other.m_isPal && m_seed == other.m_seed;
}

} // namespace Orvane::Proc
