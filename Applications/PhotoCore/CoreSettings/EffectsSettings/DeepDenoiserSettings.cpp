#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepDenoiserSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepDenoiserSettings::DeepDenoiserSettings(const Proc::SettingsEffectDeepDenoiser& settings) : EffectSettingsInputReflection(settings) {}

DeepDenoiserSettings::DeepDenoiserSettings(const DeepDenoiserSettings& other) = default;
DeepDenoiserSettings& DeepDenoiserSettings::operator=(const DeepDenoiserSettings& other) = default;
DeepDenoiserSettings::~DeepDenoiserSettings() = default;

void DeepDenoiserSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepDenoiser;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
