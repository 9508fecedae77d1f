#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"

namespace Orvane::Proc {

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser() = default;

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsImpl(other)
{
}

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser(const SettingsEffectDeepDenoiser& other) = default;
SettingsEffectDeepDenoiser::~SettingsEffectDeepDenoiser() = default;
SettingsEffectDeepDenoiser& SettingsEffectDeepDenoiser::operator=(const SettingsEffectDeepDenoiser& other) = default;

} // namespace Orvane::Proc
