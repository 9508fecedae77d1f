#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectColorReduce::SettingsEffectColorReduce() = default;
SettingsEffectColorReduce::SettingsEffectColorReduce(const SettingsEffectColorReduce& other) = default;
SettingsEffectColorReduce::~SettingsEffectColorReduce() = default;
SettingsEffectColorReduce& SettingsEffectColorReduce::operator=(const SettingsEffectColorReduce& other) = default;

const std::string& SettingsEffectColorReduce::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectColorReduce::Clone() const
{
    return new SettingsEffectColorReduce(*this);
}

bool SettingsEffectColorReduce::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectColorReduce&>(other);
}

bool SettingsEffectColorReduce::operator==(const SettingsEffectColorReduce& other) const
{
    return m_reducedColor == other.m_reducedColor && FamilyComparison::IsEqual(m_threshold, other.m_threshold);
}

bool SettingsEffectColorReduce::operator!=(const SettingsEffectColorReduce& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
