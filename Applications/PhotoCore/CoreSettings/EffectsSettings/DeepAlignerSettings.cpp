#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DeepAlignerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DeepAlignerSettings::DeepAlignerSettings(const Proc::SettingsEffectDeepAligner& settings) : EffectSettingsInputReflection(settings) {}

DeepAlignerSettings::DeepAlignerSettings(const DeepAlignerSettings& other) = default;
DeepAlignerSettings& DeepAlignerSettings::operator=(const DeepAlignerSettings& other) = default;
DeepAlignerSettings::~DeepAlignerSettings() = default;

void DeepAlignerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDeepAligner;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    // Registered without properties all the same: the stored form looks the
    // meta class up by class id.
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
