#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"

namespace Orvane::Proc {

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer() = default;

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsEffectDeepNeuralProcessor(other)
{
}

SettingsEffectDeepEnhancer::SettingsEffectDeepEnhancer(const SettingsEffectDeepEnhancer& other) = default;
SettingsEffectDeepEnhancer::~SettingsEffectDeepEnhancer() = default;
SettingsEffectDeepEnhancer& SettingsEffectDeepEnhancer::operator=(const SettingsEffectDeepEnhancer& other) = default;

const std::string& SettingsEffectDeepEnhancer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepEnhancer::Clone() const
{
    return new SettingsEffectDeepEnhancer(*this);
}

bool SettingsEffectDeepEnhancer::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepEnhancer&>(other));
}

} // namespace Orvane::Proc
