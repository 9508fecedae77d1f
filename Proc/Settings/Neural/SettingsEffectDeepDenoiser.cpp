#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"

namespace Orvane::Proc {

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser() = default;

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsEffectDeepNeuralProcessor(other)
{
}

SettingsEffectDeepDenoiser::SettingsEffectDeepDenoiser(const SettingsEffectDeepDenoiser& other) = default;
SettingsEffectDeepDenoiser::~SettingsEffectDeepDenoiser() = default;
SettingsEffectDeepDenoiser& SettingsEffectDeepDenoiser::operator=(const SettingsEffectDeepDenoiser& other) = default;

const std::string& SettingsEffectDeepDenoiser::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepDenoiser::Clone() const
{
    return new SettingsEffectDeepDenoiser(*this);
}

bool SettingsEffectDeepDenoiser::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepDenoiser&>(other));
}

} // namespace Orvane::Proc
