#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PopArtSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

PopArtSettings::PopArtSettings(const Proc::SettingsEffectPopArt& settings) : EffectSettingsInputReflection(settings)
{
}

PopArtSettings::PopArtSettings(const PopArtSettings& other) = default;
PopArtSettings& PopArtSettings::operator=(const PopArtSettings& other) = default;
PopArtSettings::~PopArtSettings() = default;

void PopArtSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectPopArt;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Saturation", &P::SetSaturation, &P::GetSaturation)
        .AddProperty("Hue", &P::SetHue, &P::GetHue)
        .AddProperty("Offset", &P::SetOffset, &P::GetOffset)
        .AddProperty("Scale", &P::SetScale, &P::GetScale)
        .AddProperty("Levels", &P::SetLevels, &P::GetLevels)
        .AddProperty("AmountVertical", &P::SetAmountVertical, &P::GetAmountVertical)
        .AddProperty("AmountHorizontal", &P::SetAmountHorizontal, &P::GetAmountHorizontal)
        .AddProperty("InvertScale", &P::SetInvertScale, &P::GetInvertScale)
        .AddProperty("DisproportionPolicy", &P::SetDisproportionPolicy, &P::GetDisproportionPolicy);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
