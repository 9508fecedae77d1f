#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorReduceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorReduceSettings::ColorReduceSettings(const Proc::SettingsEffectColorReduce& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorReduceSettings::ColorReduceSettings(const ColorReduceSettings& other) = default;
ColorReduceSettings& ColorReduceSettings::operator=(const ColorReduceSettings& other) = default;
ColorReduceSettings::~ColorReduceSettings() = default;

void ColorReduceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorReduce;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold)
        .AddProperty("ReducedColor", &P::SetReducedColor, &P::GetReducedColor);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
