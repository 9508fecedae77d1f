#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectInverseDiffusion::SettingsEffectInverseDiffusion(double amplitude) : m_amplitude(amplitude)
{
}

SettingsEffectInverseDiffusion::SettingsEffectInverseDiffusion(const SettingsEffectInverseDiffusion& other) = default;
SettingsEffectInverseDiffusion::~SettingsEffectInverseDiffusion() = default;
SettingsEffectInverseDiffusion&
SettingsEffectInverseDiffusion::operator=(const SettingsEffectInverseDiffusion& other) = default;

bool SettingsEffectInverseDiffusion::IsEmpty() const
{
    return FamilyComparison::IsZero(m_amplitude);
}

bool SettingsEffectInverseDiffusion::operator==(const SettingsEffectInverseDiffusion& other) const
{
    if (m_algorithm != other.m_algorithm || !FamilyComparison::IsEqual(m_amplitude, other.m_amplitude))
        return false;
    if (m_algorithm == Algorithm::Basic)
        return true;
    return FamilyComparison::IsEqual(m_edge, other.m_edge) && FamilyComparison::IsEqual(m_alpha, other.m_alpha)
           && FamilyComparison::IsEqual(m_sigma, other.m_sigma);
}

} // namespace Orvane::Proc
