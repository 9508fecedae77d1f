#include "Proc/Settings/Mask/SettingsEffectCustom.h"

#include <utility>

namespace Orvane::Proc {

SettingsEffectCustom::SettingsEffectCustom(Functor functor)
    : m_functor(std::move(functor))
{
}

SettingsEffectCustom::SettingsEffectCustom(const SettingsEffectCustom& other) = default;
SettingsEffectCustom::~SettingsEffectCustom() = default;
SettingsEffectCustom& SettingsEffectCustom::operator=(const SettingsEffectCustom& other) = default;

const std::string& SettingsEffectCustom::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectCustom::Clone() const
{
    return new SettingsEffectCustom(*this);
}

bool SettingsEffectCustom::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectCustom&>(other);
}

bool SettingsEffectCustom::IsEmpty() const
{
    return !m_functor;
}

bool SettingsEffectCustom::operator==(const SettingsEffectCustom&) const
{
    return false;
}

bool SettingsEffectCustom::operator!=(const SettingsEffectCustom& other) const
{
    return !(*this == other);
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
