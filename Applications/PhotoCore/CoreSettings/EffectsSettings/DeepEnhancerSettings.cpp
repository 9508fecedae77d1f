#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepEnhancerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepEnhancerSettings::DeepEnhancerSettings(const Proc::SettingsEffectDeepEnhancer& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepEnhancerSettings::DeepEnhancerSettings(const DeepEnhancerSettings& other) = default;
DeepEnhancerSettings& DeepEnhancerSettings::operator=(const DeepEnhancerSettings& other) = default;
DeepEnhancerSettings::~DeepEnhancerSettings() = default;

void DeepEnhancerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepEnhancer>>());
}

} // namespace Orvane::PhotoCore
