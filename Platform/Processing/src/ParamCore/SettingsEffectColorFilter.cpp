#include "ParamCore/SettingsEffectColorFilter.h"

namespace Orvane::Proc {

SettingsEffectColorFilter::SettingsEffectColorFilter() = default;
SettingsEffectColorFilter::SettingsEffectColorFilter(Preset preset) : m_preset(preset)
{
}
SettingsEffectColorFilter::SettingsEffectColorFilter(const SettingsEffectColorFilter&) = default;
SettingsEffectColorFilter& SettingsEffectColorFilter::operator=(const SettingsEffectColorFilter&) = default;
SettingsEffectColorFilter::~SettingsEffectColorFilter() = default;

bool SettingsEffectColorFilter::operator==(const SettingsEffectColorFilter& other) const
{
    return m_preset == other.m_preset;
}

} // namespace Orvane::Proc
