#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"

namespace Orvane::Proc {

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer()
{
    SetImpl(Neural::ImplName::Secondary);
}

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer(const BaseSettingsNeural& other) : SettingsImpl(other)
{
}

SettingsEffectDeepColorizer::SettingsEffectDeepColorizer(const SettingsEffectDeepColorizer& other) = default;
SettingsEffectDeepColorizer::~SettingsEffectDeepColorizer() = default;
SettingsEffectDeepColorizer& SettingsEffectDeepColorizer::operator=(const SettingsEffectDeepColorizer& other) = default;

} // namespace Orvane::Proc
