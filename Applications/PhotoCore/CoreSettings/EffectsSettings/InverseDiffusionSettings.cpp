#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InverseDiffusionSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

InverseDiffusionSettings::InverseDiffusionSettings(const Proc::SettingsEffectInverseDiffusion& settings)
    : EffectSettingsInputReflection(settings)
{
}

InverseDiffusionSettings::InverseDiffusionSettings(const InverseDiffusionSettings& other) = default;
InverseDiffusionSettings& InverseDiffusionSettings::operator=(const InverseDiffusionSettings& other) = default;
InverseDiffusionSettings::~InverseDiffusionSettings() = default;

bool InverseDiffusionSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

void InverseDiffusionSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectInverseDiffusion;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Algorithm", &P::SetAlgorithm, &P::GetAlgorithm)
        .AddProperty("Amplitude", &P::SetAmplitude, &P::GetAmplitude)
        .AddProperty("Edge", &P::SetEdge, &P::GetEdge)
        .AddProperty("Alpha", &P::SetAlpha, &P::GetAlpha)
        .AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
