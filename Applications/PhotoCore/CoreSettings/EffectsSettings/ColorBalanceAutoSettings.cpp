#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceAutoSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorBalanceAutoSettings::ColorBalanceAutoSettings(const Proc::SettingsEffectColorBalanceAuto& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorBalanceAutoSettings::ColorBalanceAutoSettings(const ColorBalanceAutoSettings& other) = default;
ColorBalanceAutoSettings& ColorBalanceAutoSettings::operator=(const ColorBalanceAutoSettings& other) = default;
ColorBalanceAutoSettings::~ColorBalanceAutoSettings() = default;

void ColorBalanceAutoSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorBalanceAuto;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("WhiteBalance", &P::SetWhiteBalance, &P::GetWhiteBalance)
        .AddProperty("LightBalance", &P::SetLightBalance, &P::GetLightBalance)
        .AddProperty("Exposure", &P::SetExposure, &P::GetExposure);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

bool ColorBalanceAutoSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

} // namespace Orvane::PhotoCore
