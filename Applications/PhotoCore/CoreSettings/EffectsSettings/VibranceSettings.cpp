#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VibranceSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

VibranceSettings::VibranceSettings(const Proc::SettingsEffectVibrance& settings)
    : EffectSettingsInputReflection(settings)
{
}

VibranceSettings::VibranceSettings(const VibranceSettings& other) = default;
VibranceSettings& VibranceSettings::operator=(const VibranceSettings& other) = default;
VibranceSettings::~VibranceSettings() = default;

bool VibranceSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

void VibranceSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectVibrance;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
