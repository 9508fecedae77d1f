#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectCLAHE::SettingsEffectCLAHE() = default;
SettingsEffectCLAHE::SettingsEffectCLAHE(double clipLimit) : m_clipLimit(clipLimit)
{
}

SettingsEffectCLAHE::SettingsEffectCLAHE(const SettingsEffectCLAHE& other) = default;
SettingsEffectCLAHE::~SettingsEffectCLAHE() = default;
SettingsEffectCLAHE& SettingsEffectCLAHE::operator=(const SettingsEffectCLAHE& other) = default;

bool SettingsEffectCLAHE::IsEmpty() const
{
    return FamilyComparison::IsZero(m_clipLimit);
}

bool SettingsEffectCLAHE::operator==(const SettingsEffectCLAHE& other) const
{
    return FamilyComparison::IsEqual(m_clipLimit, other.m_clipLimit);
}

} // namespace Orvane::Proc
