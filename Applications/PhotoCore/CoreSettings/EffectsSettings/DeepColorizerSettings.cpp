#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepColorizerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepColorizerSettings::DeepColorizerSettings(const Proc::SettingsEffectDeepColorizer& settings) : EffectSettingsInputReflection(settings) {}

DeepColorizerSettings::DeepColorizerSettings(const DeepColorizerSettings& other) = default;
DeepColorizerSettings& DeepColorizerSettings::operator=(const DeepColorizerSettings& other) = default;
DeepColorizerSettings::~DeepColorizerSettings() = default;

void DeepColorizerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepColorizer;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
