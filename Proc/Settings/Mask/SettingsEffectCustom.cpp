#include "Proc/Settings/Mask/SettingsEffectCustom.h"

#include <utility>

namespace Orvane::Proc {

SettingsEffectCustom::SettingsEffectCustom(Functor functor) : m_functor(std::move(functor))
{
}

SettingsEffectCustom::SettingsEffectCustom(const SettingsEffectCustom& other) = default;
SettingsEffectCustom::~SettingsEffectCustom() = default;
SettingsEffectCustom& SettingsEffectCustom::operator=(const SettingsEffectCustom& other) = default;

bool SettingsEffectCustom::IsEmpty() const
{
    return !m_functor;
}

bool SettingsEffectCustom::operator==(const SettingsEffectCustom&) const
{
    return false;
}

SettingsEffectCustom::Functor SettingsEffectCustom::GetFunctor() const
{
    return m_functor;
}

void SettingsEffectCustom::SetFunctor(Functor functor)
{
    m_functor = std::move(functor);
}

} // namespace Orvane::Proc
