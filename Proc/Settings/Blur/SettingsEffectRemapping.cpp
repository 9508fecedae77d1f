#include "Proc/Settings/Blur/SettingsEffectRemapping.h"

namespace Orvane::Proc {

SettingsEffectRemapping::SettingsEffectRemapping() = default;
SettingsEffectRemapping::SettingsEffectRemapping(const Function& function) : m_function(function)
{
}

SettingsEffectRemapping::SettingsEffectRemapping(const SettingsEffectRemapping& other) = default;
SettingsEffectRemapping::~SettingsEffectRemapping() = default;
SettingsEffectRemapping& SettingsEffectRemapping::operator=(const SettingsEffectRemapping& other) = default;

bool SettingsEffectRemapping::operator==(const SettingsEffectRemapping& other) const
{
    return false;
}

} // namespace Orvane::Proc
