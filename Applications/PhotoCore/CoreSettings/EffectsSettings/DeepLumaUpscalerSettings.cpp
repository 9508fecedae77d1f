#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepLumaUpscalerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepLumaUpscalerSettings::DeepLumaUpscalerSettings(const Proc::SettingsEffectDeepLumaUpscaler& settings) : EffectSettingsInputReflection(settings) {}

DeepLumaUpscalerSettings::DeepLumaUpscalerSettings(const DeepLumaUpscalerSettings& other) = default;
DeepLumaUpscalerSettings& DeepLumaUpscalerSettings::operator=(const DeepLumaUpscalerSettings& other) = default;
DeepLumaUpscalerSettings::~DeepLumaUpscalerSettings() = default;

void DeepLumaUpscalerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepLumaUpscaler;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
