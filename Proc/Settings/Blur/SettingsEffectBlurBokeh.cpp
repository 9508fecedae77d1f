#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectBlurBokeh::SettingsEffectBlurBokeh()
    : m_bokeh(SettingsEffectVideoGenerator::BokehTemplate, std::string(), std::string())
{
}

SettingsEffectBlurBokeh::SettingsEffectBlurBokeh(const SettingsEffectBlurBokeh& other) = default;
SettingsEffectBlurBokeh::~SettingsEffectBlurBokeh() = default;
SettingsEffectBlurBokeh& SettingsEffectBlurBokeh::operator=(const SettingsEffectBlurBokeh& other) = default;

bool SettingsEffectBlurBokeh::IsEmpty() const
{
    return m_bokeh.IsEmpty() || FamilyComparison::IsZero(m_size) || FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectBlurBokeh::operator==(const SettingsEffectBlurBokeh& other) const
{
    return FamilyComparison::IsEqual(m_bokeh, other.m_bokeh) && FamilyComparison::IsEqual(m_size, other.m_size)
           && FamilyComparison::IsEqual(m_bokehGain, other.m_bokehGain)
           && FamilyComparison::IsEqual(m_imageGain, other.m_imageGain)
           && FamilyComparison::IsEqual(m_strength, other.m_strength)
           && FamilyComparison::IsEqual(m_threshold, other.m_threshold)
           && FamilyComparison::IsEqual(m_bokehThreshold, other.m_bokehThreshold)
           && FamilyComparison::IsEqual(m_imageThreshold, other.m_imageThreshold);
}

} // namespace Orvane::Proc
