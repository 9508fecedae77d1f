#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"

namespace Orvane::Proc {

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer() = default;

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer(const SettingsEffectDeepNeuralProcessor& other)
    : BaseSettingsNeural(other)
{
}

SettingsEffectDeepImageEnhancer::SettingsEffectDeepImageEnhancer(const SettingsEffectDeepImageEnhancer& other) =
    default;
SettingsEffectDeepImageEnhancer::~SettingsEffectDeepImageEnhancer() = default;
SettingsEffectDeepImageEnhancer&
SettingsEffectDeepImageEnhancer::operator=(const SettingsEffectDeepImageEnhancer& other) = default;

const std::string& SettingsEffectDeepImageEnhancer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepImageEnhancer::Clone() const
{
    return new SettingsEffectDeepImageEnhancer(*this);
}

bool SettingsEffectDeepImageEnhancer::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepImageEnhancer&>(other));
}

} // namespace Orvane::Proc
