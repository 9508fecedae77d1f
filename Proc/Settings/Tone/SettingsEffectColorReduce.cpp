#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectColorReduce::SettingsEffectColorReduce() = default;
SettingsEffectColorReduce::SettingsEffectColorReduce(const SettingsEffectColorReduce& other) = default;
SettingsEffectColorReduce::~SettingsEffectColorReduce() = default;
SettingsEffectColorReduce& SettingsEffectColorReduce::operator=(const SettingsEffectColorReduce& other) = default;

bool SettingsEffectColorReduce::operator==(const SettingsEffectColorReduce& other) const
{
    return m_reducedColor == other.m_reducedColor && FamilyComparison::IsEqual(m_threshold, other.m_threshold);
}

} // namespace Orvane::Proc
