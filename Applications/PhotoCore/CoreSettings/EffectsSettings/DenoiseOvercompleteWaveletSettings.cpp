#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseOvercompleteWaveletSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DenoiseOvercompleteWaveletSettings::DenoiseOvercompleteWaveletSettings(
    const Proc::SettingsEffectDenoiseOvercompleteWavelet& settings)
    : EffectSettingsInputReflection(settings)
{
}

DenoiseOvercompleteWaveletSettings::DenoiseOvercompleteWaveletSettings(
    const DenoiseOvercompleteWaveletSettings& other) = default;
DenoiseOvercompleteWaveletSettings&
DenoiseOvercompleteWaveletSettings::operator=(const DenoiseOvercompleteWaveletSettings& other) = default;
DenoiseOvercompleteWaveletSettings::~DenoiseOvercompleteWaveletSettings() = default;

void DenoiseOvercompleteWaveletSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDenoiseOvercompleteWavelet;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ChromaStrength", &P::SetChromaStrength, &P::GetChromaStrength)
        .AddProperty("LumaStrength", &P::SetLumaStrength, &P::GetLumaStrength)
        .AddProperty("Depth", &P::SetDepth, &P::GetDepth);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
