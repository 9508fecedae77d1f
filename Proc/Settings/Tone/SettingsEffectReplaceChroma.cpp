#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectReplaceChroma::SettingsEffectReplaceChroma()
    : SettingsEffectReplaceChroma(Color::White(0), Color::Black(0))
{
}

SettingsEffectReplaceChroma::SettingsEffectReplaceChroma(Color replaceColor, Color baseColor)
    : m_replaceColor(replaceColor), m_baseColor(baseColor)
{
}

SettingsEffectReplaceChroma::SettingsEffectReplaceChroma(const SettingsEffectReplaceChroma& other) = default;
SettingsEffectReplaceChroma::~SettingsEffectReplaceChroma() = default;
SettingsEffectReplaceChroma& SettingsEffectReplaceChroma::operator=(const SettingsEffectReplaceChroma& other) = default;

bool SettingsEffectReplaceChroma::IsEmpty() const
{
    return m_strength == 0;
}

bool SettingsEffectReplaceChroma::operator==(const SettingsEffectReplaceChroma& other) const
{
    return FamilyComparison::IsEqual(m_replaceColor, other.m_replaceColor)
           && FamilyComparison::IsEqual(m_baseColor, other.m_baseColor)
           && FamilyComparison::IsEqual(m_strength, other.m_strength)
           && FamilyComparison::IsEqual(m_maxValue, other.m_maxValue)
           && FamilyComparison::IsEqual(m_minValue, other.m_minValue)
           && FamilyComparison::IsEqual(m_maxThreshold, other.m_maxThreshold)
           && FamilyComparison::IsEqual(m_minThreshold, other.m_minThreshold)
           && FamilyComparison::IsEqual(m_useBaseColor, other.m_useBaseColor)
           && FamilyComparison::IsEqual(m_keepLuma, other.m_keepLuma)
           && FamilyComparison::IsEqual(m_correctLuma, other.m_correctLuma)
           && FamilyComparison::IsEqual(m_basePointX, other.m_basePointX)
           && FamilyComparison::IsEqual(m_basePointY, other.m_basePointY);
}

} // namespace Orvane::Proc
