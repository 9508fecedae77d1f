#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepImageEnhancerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepImageEnhancerSettings::DeepImageEnhancerSettings(const Proc::SettingsEffectDeepImageEnhancer& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepImageEnhancerSettings::DeepImageEnhancerSettings(const DeepImageEnhancerSettings& other) = default;
DeepImageEnhancerSettings& DeepImageEnhancerSettings::operator=(const DeepImageEnhancerSettings& other) = default;
DeepImageEnhancerSettings::~DeepImageEnhancerSettings() = default;

void DeepImageEnhancerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepImageEnhancer>>());
}

} // namespace Orvane::PhotoCore
