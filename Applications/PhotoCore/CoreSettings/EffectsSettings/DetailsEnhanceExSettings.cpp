#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceExSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DetailsEnhanceExSettings::DetailsEnhanceExSettings(const Proc::SettingsEffectDetailsEnhanceEx& settings)
    : EffectSettingsInputReflection(settings)
{
}

DetailsEnhanceExSettings::DetailsEnhanceExSettings(const DetailsEnhanceExSettings& other) = default;
DetailsEnhanceExSettings& DetailsEnhanceExSettings::operator=(const DetailsEnhanceExSettings& other) = default;
DetailsEnhanceExSettings::~DetailsEnhanceExSettings() = default;

void DetailsEnhanceExSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDetailsEnhanceEx;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
