#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RetroColorsSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

RetroColorsSettings::RetroColorsSettings(const Proc::SettingsEffectRetroColors& settings)
    : EffectSettingsInputReflection(settings)
{
}

RetroColorsSettings::RetroColorsSettings(const RetroColorsSettings& other) = default;
RetroColorsSettings& RetroColorsSettings::operator=(const RetroColorsSettings& other) = default;
RetroColorsSettings::~RetroColorsSettings() = default;

void RetroColorsSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectRetroColors;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Type", &P::SetType, &P::GetType);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
