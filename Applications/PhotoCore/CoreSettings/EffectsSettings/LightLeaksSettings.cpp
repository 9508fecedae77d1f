#include "Applications/PhotoCore/CoreSettings/EffectsSettings/LightLeaksSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

LightLeaksSettings::LightLeaksSettings(const Proc::SettingsEffectLightLeaks& settings)
    : EffectSettingsInputReflection(settings)
{
}

LightLeaksSettings::LightLeaksSettings(const LightLeaksSettings& other) = default;
LightLeaksSettings& LightLeaksSettings::operator=(const LightLeaksSettings& other) = default;
LightLeaksSettings::~LightLeaksSettings() = default;

void LightLeaksSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectLightLeaks;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Preset", &P::SetPreset, &P::GetPreset);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
