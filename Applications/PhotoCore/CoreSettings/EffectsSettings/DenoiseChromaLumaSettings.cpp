#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseChromaLumaSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DenoiseChromaLumaSettings::DenoiseChromaLumaSettings(const Proc::SettingsEffectDenoiseChromaLuma& settings)
    : EffectSettingsInputReflection(settings)
{
}

DenoiseChromaLumaSettings::DenoiseChromaLumaSettings(const DenoiseChromaLumaSettings& other) = default;
DenoiseChromaLumaSettings& DenoiseChromaLumaSettings::operator=(const DenoiseChromaLumaSettings& other) = default;
DenoiseChromaLumaSettings::~DenoiseChromaLumaSettings() = default;

void DenoiseChromaLumaSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDenoiseChromaLuma;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ChromaStrength", &P::SetChromaStrength, &P::GetChromaStrength)
        .AddProperty("LumaStrength", &P::SetLumaStrength, &P::GetLumaStrength)
        .AddProperty("ChromaStrengthTemporal", &P::SetChromaStrengthTemporal, &P::GetChromaStrengthTemporal)
        .AddProperty("LumaStrengthTemporal", &P::SetLumaStrengthTemporal, &P::GetLumaStrengthTemporal);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
