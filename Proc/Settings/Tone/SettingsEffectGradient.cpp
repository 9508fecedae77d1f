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

const std::string& SettingsEffectGradient::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectGradient::Clone() const
{
    return new SettingsEffectGradient(*this);
}

bool SettingsEffectGradient::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectGradient&>(other);
}

bool SettingsEffectGradient::IsEmpty() const
{
    return m_gradient.empty();
}

bool SettingsEffectGradient::operator==(const SettingsEffectGradient& other) const
{
    return FamilyComparison::IsEqual(m_gradient, other.m_gradient);
}

bool SettingsEffectGradient::operator!=(const SettingsEffectGradient& other) const
{
    return !(*this == other);
}

SettingsEffectGradient& SettingsEffectGradient::AddGradient(const Stop& stop)
{
    m_gradient.insert(stop);
    return *this;
}

} // namespace Orvane::Proc
