#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepDenoiserSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepDenoiserSettings::DeepDenoiserSettings(const Proc::SettingsEffectDeepDenoiser& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepDenoiserSettings::DeepDenoiserSettings(const DeepDenoiserSettings& other) = default;
DeepDenoiserSettings& DeepDenoiserSettings::operator=(const DeepDenoiserSettings& other) = default;
DeepDenoiserSettings::~DeepDenoiserSettings() = default;

void DeepDenoiserSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepDenoiser>>());
}

} // namespace Orvane::PhotoCore
