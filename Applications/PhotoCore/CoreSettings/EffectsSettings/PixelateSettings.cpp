#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PixelateSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

PixelateSettings::PixelateSettings(const Proc::SettingsEffectPixelate& settings)
    : EffectSettingsInputReflection(settings)
{
}

PixelateSettings::PixelateSettings(const PixelateSettings& other) = default;
PixelateSettings& PixelateSettings::operator=(const PixelateSettings& other) = default;
PixelateSettings::~PixelateSettings() = default;

void PixelateSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectPixelate;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("MethodDownscale", &P::SetMethodDownscale, &P::GetMethodDownscale)
        .AddProperty("MethodUpscale", &P::SetMethodUpscale, &P::GetMethodUpscale);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
