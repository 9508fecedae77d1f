#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TintTemperatureSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

TintTemperatureSettings::TintTemperatureSettings(const Proc::SettingsEffectTintTemperature& settings)
    : EffectSettingsInputReflection(settings)
{
}

TintTemperatureSettings::TintTemperatureSettings(const TintTemperatureSettings& other) = default;
TintTemperatureSettings& TintTemperatureSettings::operator=(const TintTemperatureSettings& other) = default;
TintTemperatureSettings::~TintTemperatureSettings() = default;

bool TintTemperatureSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

void TintTemperatureSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectTintTemperature;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Tint", &P::SetTint, &P::GetTint)
        .AddProperty("Temperature", &P::SetTemperature, &P::GetTemperature);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
