#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AutoEnhanceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

AutoEnhanceSettings::AutoEnhanceSettings(const Proc::SettingsEffectAutoEnhance& settings)
    : EffectSettingsInputReflection(settings)
{
}

AutoEnhanceSettings::AutoEnhanceSettings(const AutoEnhanceSettings& other) = default;
AutoEnhanceSettings& AutoEnhanceSettings::operator=(const AutoEnhanceSettings& other) = default;
AutoEnhanceSettings::~AutoEnhanceSettings() = default;

void AutoEnhanceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectAutoEnhance;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Intensity", &P::SetIntensity, &P::GetIntensity);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
