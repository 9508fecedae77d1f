#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAutoRetoucherSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepAutoRetoucherSettings::DeepAutoRetoucherSettings(const Proc::SettingsEffectDeepAutoRetoucher& settings) : EffectSettingsInputReflection(settings) {}

DeepAutoRetoucherSettings::DeepAutoRetoucherSettings(const DeepAutoRetoucherSettings& other) = default;
DeepAutoRetoucherSettings& DeepAutoRetoucherSettings::operator=(const DeepAutoRetoucherSettings& other) = default;
DeepAutoRetoucherSettings::~DeepAutoRetoucherSettings() = default;

void DeepAutoRetoucherSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepAutoRetoucher;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
