#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ImplodeSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ImplodeSettings::ImplodeSettings(const Proc::SettingsEffectImplode& settings) : EffectSettingsInputReflection(settings)
{
}

ImplodeSettings::ImplodeSettings(const ImplodeSettings& other) = default;
ImplodeSettings& ImplodeSettings::operator=(const ImplodeSettings& other) = default;
ImplodeSettings::~ImplodeSettings() = default;

void ImplodeSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectImplode;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength).AddProperty("Mode", &P::SetMode, &P::GetMode);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
