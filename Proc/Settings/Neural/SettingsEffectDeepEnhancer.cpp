#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"

namespace Orvane::Proc {

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer() = default;

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsImpl(other)
{
}

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer(const SettingsEffectDeepEnhancer& other) = default;
SettingsEffectDeepEnhancer::~SettingsEffectDeepEnhancer() = default;
SettingsEffectDeepEnhancer& SettingsEffectDeepEnhancer::operator=(const SettingsEffectDeepEnhancer& other) = default;

} // namespace Orvane::Proc
