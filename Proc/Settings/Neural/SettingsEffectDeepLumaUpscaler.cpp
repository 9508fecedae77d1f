#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"

namespace Orvane::Proc {

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler() = default;

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepNeuralProcessor& other)
    : SettingsEffectDeepNeuralProcessor(other)
{
}

SettingsEffectDeepLumaUpscaler::SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepLumaUpscaler& other) = default;
SettingsEffectDeepLumaUpscaler::~SettingsEffectDeepLumaUpscaler() = default;
SettingsEffectDeepLumaUpscaler&
SettingsEffectDeepLumaUpscaler::operator=(const SettingsEffectDeepLumaUpscaler& other) = default;

const std::string& SettingsEffectDeepLumaUpscaler::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepLumaUpscaler::Clone() const
{
    return new SettingsEffectDeepLumaUpscaler(*this);
}

bool SettingsEffectDeepLumaUpscaler::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepLumaUpscaler&>(other));
}

} // namespace Orvane::Proc
