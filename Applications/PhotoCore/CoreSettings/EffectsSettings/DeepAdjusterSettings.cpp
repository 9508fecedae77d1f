#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAdjusterSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepAdjusterSettings::DeepAdjusterSettings(const Proc::SettingsEffectDeepAdjuster& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepAdjusterSettings::DeepAdjusterSettings(const DeepAdjusterSettings& other) = default;
DeepAdjusterSettings& DeepAdjusterSettings::operator=(const DeepAdjusterSettings& other) = default;
DeepAdjusterSettings::~DeepAdjusterSettings() = default;

void DeepAdjusterSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepAdjuster;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Brightness", &P::SetBrightness, &P::GetBrightness)
        .AddProperty("Contrast", &P::SetContrast, &P::GetContrast)
        .AddProperty("Vibrance", &P::SetVibrance, &P::GetVibrance)
        .AddProperty("Exposure", &P::SetExposure, &P::GetExposure)
        .AddProperty("Shadows", &P::SetShadows, &P::GetShadows)
        .AddProperty("Highlights", &P::SetHighlights, &P::GetHighlights);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
