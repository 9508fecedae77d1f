#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBlackWhite::SettingsEffectBlackWhite() = default;
SettingsEffectBlackWhite::SettingsEffectBlackWhite(const SettingsEffectBlackWhite& other) = default;
SettingsEffectBlackWhite::~SettingsEffectBlackWhite() = default;
SettingsEffectBlackWhite& SettingsEffectBlackWhite::operator=(const SettingsEffectBlackWhite& other) = default;

bool SettingsEffectBlackWhite::operator==(const SettingsEffectBlackWhite& other) const
{
    return FamilyComparison::IsEqual(m_threshold, other.m_threshold)
           && FamilyComparison::IsEqual(m_black, other.m_black) && FamilyComparison::IsEqual(m_white, other.m_white);
}

} // namespace Orvane::Proc
