#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepImageEnhancerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepImageEnhancerSettings::DeepImageEnhancerSettings(const Proc::SettingsEffectDeepImageEnhancer& settings) : EffectSettingsInputReflection(settings) {}

DeepImageEnhancerSettings::DeepImageEnhancerSettings(const DeepImageEnhancerSettings& other) = default;
DeepImageEnhancerSettings& DeepImageEnhancerSettings::operator=(const DeepImageEnhancerSettings& other) = default;
DeepImageEnhancerSettings::~DeepImageEnhancerSettings() = default;

void DeepImageEnhancerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepImageEnhancer;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
