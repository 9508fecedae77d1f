#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NoiseVideoSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

NoiseVideoSettings::NoiseVideoSettings(const Proc::SettingsEffectNoiseVideo& settings)
    : EffectSettingsInputReflection(settings)
{
}

NoiseVideoSettings::NoiseVideoSettings(const NoiseVideoSettings& other) = default;
NoiseVideoSettings& NoiseVideoSettings::operator=(const NoiseVideoSettings& other) = default;
NoiseVideoSettings::~NoiseVideoSettings() = default;

void NoiseVideoSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectNoiseVideo;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Seed", &P::SetSeed, &P::GetSeed)
        .AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("Method", &P::SetMethod, &P::GetMethod);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
