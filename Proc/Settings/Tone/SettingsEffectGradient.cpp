#include "Proc/Settings/Tone/SettingsEffectGradient.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectGradient::SettingsEffectGradient() = default;
SettingsEffectGradient::SettingsEffectGradient(const Stop& stop) : m_gradient{stop}
{
}

SettingsEffectGradient::SettingsEffectGradient(const GradientMap& gradient) : m_gradient(gradient)
{
}

SettingsEffectGradient::SettingsEffectGradient(const SettingsEffectGradient& other) = default;
SettingsEffectGradient::~SettingsEffectGradient() = default;
SettingsEffectGradient& SettingsEffectGradient::operator=(const SettingsEffectGradient& other) = default;

bool SettingsEffectGradient::IsEmpty() const
{
    return m_gradient.empty();
}

bool SettingsEffectGradient::operator==(const SettingsEffectGradient& other) const
{
    return FamilyComparison::IsEqual(m_gradient, other.m_gradient);
}

SettingsEffectGradient& SettingsEffectGradient::AddGradient(const Stop& stop)
{
    m_gradient.insert(stop);
    return *this;
}

} // namespace Orvane::Proc
