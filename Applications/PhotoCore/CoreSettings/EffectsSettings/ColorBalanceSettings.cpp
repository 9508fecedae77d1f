#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorBalanceSettings::ColorBalanceSettings(const Proc::SettingsEffectColorBalance& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorBalanceSettings::ColorBalanceSettings(const ColorBalanceSettings& other) = default;
ColorBalanceSettings& ColorBalanceSettings::operator=(const ColorBalanceSettings& other) = default;
ColorBalanceSettings::~ColorBalanceSettings() = default;

void ColorBalanceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorBalance;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Brightness", &P::SetBrightness, &P::GetBrightness)
        .AddProperty("Contrast", &P::SetContrast, &P::GetContrast)
        .AddProperty("Saturation", &P::SetSaturation, &P::GetSaturation)
        .AddProperty("Hue", &P::SetHue, &P::GetHue)
        .AddProperty("Gamma", &P::SetGamma, &P::GetGamma)
        .AddProperty("GammaRed", &P::SetGammaRed, &P::GetGammaRed)
        .AddProperty("GammaGreen", &P::SetGammaGreen, &P::GetGammaGreen)
        .AddProperty("GammaBlue", &P::SetGammaBlue, &P::GetGammaBlue)
        .AddProperty("GammaWeight", &P::SetGammaWeight, &P::GetGammaWeight);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

bool ColorBalanceSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

} // namespace Orvane::PhotoCore
