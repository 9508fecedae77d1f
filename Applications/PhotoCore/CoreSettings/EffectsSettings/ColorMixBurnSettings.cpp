#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorMixBurnSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorMixBurnSettings::ColorMixBurnSettings(const Proc::SettingsEffectColorMixBurn& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorMixBurnSettings::ColorMixBurnSettings(const ColorMixBurnSettings& other) = default;
ColorMixBurnSettings& ColorMixBurnSettings::operator=(const ColorMixBurnSettings& other) = default;
ColorMixBurnSettings::~ColorMixBurnSettings() = default;

void ColorMixBurnSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorMixBurn;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
