#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GradientPosterizeSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

GradientPosterizeSettings::GradientPosterizeSettings(const Proc::SettingsEffectGradientPosterize& settings)
    : EffectSettingsInputReflection(settings)
{
}

GradientPosterizeSettings::GradientPosterizeSettings(const GradientPosterizeSettings& other) = default;
GradientPosterizeSettings& GradientPosterizeSettings::operator=(const GradientPosterizeSettings& other) = default;
GradientPosterizeSettings::~GradientPosterizeSettings() = default;

void GradientPosterizeSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectGradientPosterize;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ColorCount", &P::SetColorCount, &P::GetColorCount);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
