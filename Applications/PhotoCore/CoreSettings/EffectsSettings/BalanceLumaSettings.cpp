#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BalanceLumaSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BalanceLumaSettings::BalanceLumaSettings(const Proc::SettingsEffectBalanceLuma& settings)
    : EffectSettingsInputReflection(settings)
{
}

BalanceLumaSettings::BalanceLumaSettings(const BalanceLumaSettings& other) = default;
BalanceLumaSettings& BalanceLumaSettings::operator=(const BalanceLumaSettings& other) = default;
BalanceLumaSettings::~BalanceLumaSettings() = default;

void BalanceLumaSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBalanceLuma;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Shadows", &P::SetShadows, &P::GetShadows)
        .AddProperty("Highlights", &P::SetHighlights, &P::GetHighlights)
        .AddProperty("Exposure", &P::SetExposure, &P::GetExposure)
        .AddProperty("AutoContrast", &P::SetAutoContrast, &P::GetAutoContrast);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

bool BalanceLumaSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

} // namespace Orvane::PhotoCore
