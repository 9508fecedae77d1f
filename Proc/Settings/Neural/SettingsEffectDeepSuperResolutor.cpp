#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"

namespace Orvane::Proc {

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor() = default;

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor(const BaseSettingsNeural& other)
    : SettingsImpl(other)
{
}

SettingsEffectDeepSuperResolutor::SettingsEffectDeepSuperResolutor(const SettingsEffectDeepSuperResolutor& other) =
    default;
SettingsEffectDeepSuperResolutor::~SettingsEffectDeepSuperResolutor() = default;
SettingsEffectDeepSuperResolutor&
SettingsEffectDeepSuperResolutor::operator=(const SettingsEffectDeepSuperResolutor& other) = default;

} // namespace Orvane::Proc
