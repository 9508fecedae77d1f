#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectSplitToning::SettingsEffectSplitToning() = default;
SettingsEffectSplitToning::SettingsEffectSplitToning(const SettingsEffectSplitToning& other) = default;
SettingsEffectSplitToning::~SettingsEffectSplitToning() = default;
SettingsEffectSplitToning& SettingsEffectSplitToning::operator=(const SettingsEffectSplitToning& other) = default;

bool SettingsEffectSplitToning::operator==(const SettingsEffectSplitToning& other) const
{
    return FamilyComparison::IsEqual(m_colorFirst, other.m_colorFirst)
           && FamilyComparison::IsEqual(m_colorSecond, other.m_colorSecond);
}

} // namespace Orvane::Proc
