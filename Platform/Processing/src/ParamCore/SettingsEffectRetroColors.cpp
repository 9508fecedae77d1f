#include "ParamCore/SettingsEffectRetroColors.h"

namespace Orvane::Proc {

SettingsEffectRetroColors::SettingsEffectRetroColors() = default;
SettingsEffectRetroColors::SettingsEffectRetroColors(const SettingsEffectRetroColors&) = default;
SettingsEffectRetroColors& SettingsEffectRetroColors::operator=(const SettingsEffectRetroColors&) = default;
SettingsEffectRetroColors::~SettingsEffectRetroColors() = default;

bool SettingsEffectRetroColors::operator==(const SettingsEffectRetroColors& other) const
{
    return m_type == other.m_type;
}

} // namespace Orvane::Proc
