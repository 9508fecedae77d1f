#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepSuperResolutorSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepSuperResolutorSettings::DeepSuperResolutorSettings(const Proc::SettingsEffectDeepSuperResolutor& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepSuperResolutorSettings::DeepSuperResolutorSettings(const DeepSuperResolutorSettings& other) = default;
DeepSuperResolutorSettings& DeepSuperResolutorSettings::operator=(const DeepSuperResolutorSettings& other) = default;
DeepSuperResolutorSettings::~DeepSuperResolutorSettings() = default;

void DeepSuperResolutorSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepSuperResolutor>>());
}

} // namespace Orvane::PhotoCore
