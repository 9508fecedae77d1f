#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepSuperResolutorSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepSuperResolutorSettings::DeepSuperResolutorSettings(const Proc::SettingsEffectDeepSuperResolutor& settings) : EffectSettingsInputReflection(settings) {}

DeepSuperResolutorSettings::DeepSuperResolutorSettings(const DeepSuperResolutorSettings& other) = default;
DeepSuperResolutorSettings& DeepSuperResolutorSettings::operator=(const DeepSuperResolutorSettings& other) = default;
DeepSuperResolutorSettings::~DeepSuperResolutorSettings() = default;

void DeepSuperResolutorSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepSuperResolutor;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
