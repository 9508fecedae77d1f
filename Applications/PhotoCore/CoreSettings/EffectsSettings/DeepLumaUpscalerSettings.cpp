#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepLumaUpscalerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepLumaUpscalerSettings::DeepLumaUpscalerSettings(const Proc::SettingsEffectDeepLumaUpscaler& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepLumaUpscalerSettings::DeepLumaUpscalerSettings(const DeepLumaUpscalerSettings& other) = default;
DeepLumaUpscalerSettings& DeepLumaUpscalerSettings::operator=(const DeepLumaUpscalerSettings& other) = default;
DeepLumaUpscalerSettings::~DeepLumaUpscalerSettings() = default;

void DeepLumaUpscalerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepLumaUpscaler>>());
}

} // namespace Orvane::PhotoCore
