#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColoredGlassSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColoredGlassSettings::ColoredGlassSettings(const Proc::SettingsEffectColoredGlass& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColoredGlassSettings::ColoredGlassSettings(const ColoredGlassSettings& other) = default;
ColoredGlassSettings& ColoredGlassSettings::operator=(const ColoredGlassSettings& other) = default;
ColoredGlassSettings::~ColoredGlassSettings() = default;

void ColoredGlassSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColoredGlass;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Color", &P::SetColor, &P::GetColor).AddProperty("Alpha", &P::SetAlpha, &P::GetAlpha);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
