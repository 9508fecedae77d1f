#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepEnhancerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepEnhancerSettings::DeepEnhancerSettings(const Proc::SettingsEffectDeepEnhancer& settings) : EffectSettingsInputReflection(settings) {}

DeepEnhancerSettings::DeepEnhancerSettings(const DeepEnhancerSettings& other) = default;
DeepEnhancerSettings& DeepEnhancerSettings::operator=(const DeepEnhancerSettings& other) = default;
DeepEnhancerSettings::~DeepEnhancerSettings() = default;

void DeepEnhancerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepEnhancer;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
