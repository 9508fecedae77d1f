#include "Proc/Settings/Tone/SettingsEffectHistogram.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectHistogram::SettingsEffectHistogram() = default;
SettingsEffectHistogram::SettingsEffectHistogram(const SettingsEffectHistogram& other) = default;
SettingsEffectHistogram::~SettingsEffectHistogram() = default;
SettingsEffectHistogram& SettingsEffectHistogram::operator=(const SettingsEffectHistogram& other) = default;

bool SettingsEffectHistogram::operator==(const SettingsEffectHistogram& other) const
{
    return FamilyComparison::IsEqual(m_width, other.m_width)
           && FamilyComparison::IsEqual(m_heightLevel, other.m_heightLevel)
           && FamilyComparison::IsEqual(m_heightScale, other.m_heightScale)
           && FamilyComparison::IsEqual(m_sharpen, other.m_sharpen)
           && FamilyComparison::IsEqual(m_pixelFormat, other.m_pixelFormat)
           && FamilyComparison::IsEqual(m_flags, other.m_flags);
}

namespace {

uint32_t ToEven(uint32_t value)
{
    // Unsigned wrap-around is intended: the largest value becomes 0.
    return (value % 2u == 0u) ? value : value + 1u;
}

} // namespace

void SettingsEffectHistogram::SetWidth(uint32_t width)
{
    m_width = ToEven(width);
}

void SettingsEffectHistogram::SetHeightLevel(uint32_t heightLevel)
{
    m_heightLevel = ToEven(heightLevel);
}

void SettingsEffectHistogram::SetHeightScale(uint32_t heightScale)
{
    m_heightScale = ToEven(heightScale);
}

} // namespace Orvane::Proc
