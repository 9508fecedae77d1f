#include "Proc/Settings/Neural/SettingsEffectMatting.h"

namespace Orvane::Proc {

SettingsEffectMatting::SettingsEffectMatting() = default;
SettingsEffectMatting::SettingsEffectMatting(const SettingsEffectMatting& other) = default;
SettingsEffectMatting::~SettingsEffectMatting() = default;
SettingsEffectMatting& SettingsEffectMatting::operator=(const SettingsEffectMatting& other) = default;

bool SettingsEffectMatting::operator==(const SettingsEffectMatting&) const
{
    return true;
}

} // namespace Orvane::Proc
