#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"

namespace Orvane::Proc {

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor() = default;

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor(const BaseSettingsNeural& other)
    : BaseSettingsNeural(other)
{
}

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor(const SettingsEffectDeepSuperResolutor& other) =
    default;
SettingsEffectDeepSuperResolutor::~SettingsEffectDeepSuperResolutor() = default;
SettingsEffectDeepSuperResolutor&
SettingsEffectDeepSuperResolutor::operator=(const SettingsEffectDeepSuperResolutor& other) = default;

const std::string& SettingsEffectDeepSuperResolutor::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepSuperResolutor::Clone() const
{
    return new SettingsEffectDeepSuperResolutor(*this);
}

bool SettingsEffectDeepSuperResolutor::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepSuperResolutor&>(other));
}

} // namespace Orvane::Proc
