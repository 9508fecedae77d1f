#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorFilterSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorFilterSettings::ColorFilterSettings(const Proc::SettingsEffectColorFilter& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorFilterSettings::ColorFilterSettings(const ColorFilterSettings& other) = default;
ColorFilterSettings& ColorFilterSettings::operator=(const ColorFilterSettings& other) = default;
ColorFilterSettings::~ColorFilterSettings() = default;

void ColorFilterSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorFilter;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Preset", &P::SetPreset, &P::GetPreset);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
