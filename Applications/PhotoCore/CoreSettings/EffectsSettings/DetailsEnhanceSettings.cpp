#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DetailsEnhanceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DetailsEnhanceSettings::DetailsEnhanceSettings(const Proc::SettingsEffectDetailsEnhance& settings)
    : EffectSettingsInputReflection(settings)
{
}

DetailsEnhanceSettings::DetailsEnhanceSettings(const DetailsEnhanceSettings& other) = default;
DetailsEnhanceSettings& DetailsEnhanceSettings::operator=(const DetailsEnhanceSettings& other) = default;
DetailsEnhanceSettings::~DetailsEnhanceSettings() = default;

void DetailsEnhanceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDetailsEnhance;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

bool DetailsEnhanceSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

} // namespace Orvane::PhotoCore
