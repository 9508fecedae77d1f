#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAutoRetoucherSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepAutoRetoucherSettings::DeepAutoRetoucherSettings(const Proc::SettingsEffectDeepAutoRetoucher& settings)
    : EffectSettingsInputReflection(settings)
{
}

DeepAutoRetoucherSettings::DeepAutoRetoucherSettings(const DeepAutoRetoucherSettings& other) = default;
DeepAutoRetoucherSettings& DeepAutoRetoucherSettings::operator=(const DeepAutoRetoucherSettings& other) = default;
DeepAutoRetoucherSettings::~DeepAutoRetoucherSettings() = default;

void DeepAutoRetoucherSettings::RegisterMetaClass()
{
    // No properties, yet the stored form finds the meta class by class id.
    Reflection::MetaClassContainer::Instance()->Register(
        std::make_shared<Reflection::MetaClass<Proc::SettingsEffectDeepAutoRetoucher>>());
}

} // namespace Orvane::PhotoCore
