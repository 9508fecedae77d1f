#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroArtefactsSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

RetroArtefactsSettings::RetroArtefactsSettings(const Proc::SettingsEffectRetroArtefacts& settings)
    : EffectSettingsInputReflection(settings)
{
}

RetroArtefactsSettings::RetroArtefactsSettings(const RetroArtefactsSettings& other) = default;
RetroArtefactsSettings& RetroArtefactsSettings::operator=(const RetroArtefactsSettings& other) = default;
RetroArtefactsSettings::~RetroArtefactsSettings() = default;

void RetroArtefactsSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectRetroArtefacts;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Shake", &P::SetShake, &P::GetShake)
        .AddProperty("Vignetting", &P::SetVignetting, &P::GetVignetting)
        .AddProperty("Grain", &P::SetGrain, &P::GetGrain)
        .AddProperty("Scratches", &P::SetScratches, &P::GetScratches)
        .AddProperty("RollerTrack", &P::SetRollerTrack, &P::GetRollerTrack);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
