#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"

namespace Orvane::Proc {

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer() = default;

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer(const BaseSettingsNeural& other) : SettingsImpl(other)
{
}

SettingsEffectDeepRestorer::SettingsEffectDeepRestorer(const SettingsEffectDeepRestorer& other) = default;
SettingsEffectDeepRestorer::~SettingsEffectDeepRestorer() = default;
SettingsEffectDeepRestorer& SettingsEffectDeepRestorer::operator=(const SettingsEffectDeepRestorer& other) = default;

} // namespace Orvane::Proc
