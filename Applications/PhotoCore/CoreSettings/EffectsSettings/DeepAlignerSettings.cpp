#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAlignerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepAlignerSettings::DeepAlignerSettings(const Proc::SettingsEffectDeepAligner& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepAlignerSettings::DeepAlignerSettings(const DeepAlignerSettings& other) = default;
DeepAlignerSettings& DeepAlignerSettings::operator=(const DeepAlignerSettings& other) = default;
DeepAlignerSettings::~DeepAlignerSettings() = default;

void DeepAlignerSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepAligner>>());
}

} // namespace Orvane::PhotoCore
