#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"

namespace Orvane::Proc {

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler() = default;

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsImpl(other)
{
}

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepLumaUpscaler& other) = default;
SettingsEffectDeepLumaUpscaler::~SettingsEffectDeepLumaUpscaler() = default;
SettingsEffectDeepLumaUpscaler&
SettingsEffectDeepLumaUpscaler::operator=(const SettingsEffectDeepLumaUpscaler& other) = default;

} // namespace Orvane::Proc
