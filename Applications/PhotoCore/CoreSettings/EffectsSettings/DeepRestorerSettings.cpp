#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepRestorerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepRestorerSettings::DeepRestorerSettings(const Proc::SettingsEffectDeepRestorer& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepRestorerSettings::DeepRestorerSettings(const DeepRestorerSettings& other) = default;
DeepRestorerSettings& DeepRestorerSettings::operator=(const DeepRestorerSettings& other) = default;
DeepRestorerSettings::~DeepRestorerSettings() = default;

void DeepRestorerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepRestorer>>());
}

} // namespace Orvane::PhotoCore
