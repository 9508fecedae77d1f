#include "Applications/PhotoCore/CoreSettings/EffectsSettings/PosterizeSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

PosterizeSettings::PosterizeSettings(const Proc::SettingsEffectPosterize& settings)
    : EffectSettingsInputReflection(settings)
{
}

PosterizeSettings::PosterizeSettings(const PosterizeSettings& other) = default;
PosterizeSettings& PosterizeSettings::operator=(const PosterizeSettings& other) = default;
PosterizeSettings::~PosterizeSettings() = default;

void PosterizeSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectPosterize;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ColorsNumber", &P::SetColorsNumber, &P::GetColorsNumber)
        .AddProperty("IsPal", &P::SetIsPal, &P::GetIsPal)
        .AddProperty("Seed", &P::SetSeed, &P::GetSeed);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
