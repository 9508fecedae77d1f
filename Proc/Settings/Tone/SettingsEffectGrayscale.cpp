#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectGrayscale::SettingsEffectGrayscale(Method method) : m_method(method)
{
}

SettingsEffectGrayscale::SettingsEffectGrayscale(const SettingsEffectGrayscale& other) = default;
SettingsEffectGrayscale::~SettingsEffectGrayscale() = default;
SettingsEffectGrayscale& SettingsEffectGrayscale::operator=(const SettingsEffectGrayscale& other) = default;

bool SettingsEffectGrayscale::IsEmpty() const
{
    return m_method == Method::None;
}

bool SettingsEffectGrayscale::operator==(const SettingsEffectGrayscale& other) const
{
    return FamilyComparison::IsEqual(m_method, other.m_method);
}

} // namespace Orvane::Proc
