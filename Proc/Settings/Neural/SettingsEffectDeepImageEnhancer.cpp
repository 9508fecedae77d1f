#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"

namespace Orvane::Proc {

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer() = default;

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsImpl(other)
{
}

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer(const SettingsEffectDeepImageEnhancer& other) =
    default;
SettingsEffectDeepImageEnhancer::~SettingsEffectDeepImageEnhancer() = default;
SettingsEffectDeepImageEnhancer&
SettingsEffectDeepImageEnhancer::operator=(const SettingsEffectDeepImageEnhancer& other) = default;

} // namespace Orvane::Proc
