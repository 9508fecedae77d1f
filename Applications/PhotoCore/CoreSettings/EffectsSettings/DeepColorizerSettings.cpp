#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepColorizerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepColorizerSettings::DeepColorizerSettings(const Proc::SettingsEffectDeepColorizer& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepColorizerSettings::DeepColorizerSettings(const DeepColorizerSettings& other) = default;
DeepColorizerSettings& DeepColorizerSettings::operator=(const DeepColorizerSettings& other) = default;
DeepColorizerSettings::~DeepColorizerSettings() = default;

void DeepColorizerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepColorizer>>());
}

} // namespace Orvane::PhotoCore
