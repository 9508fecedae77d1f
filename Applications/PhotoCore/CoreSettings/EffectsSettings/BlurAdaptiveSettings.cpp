#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurAdaptiveSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BlurAdaptiveSettings::BlurAdaptiveSettings(const Proc::SettingsEffectBlurAdaptive& settings)
    : EffectSettingsInputReflection(settings)
{
}

BlurAdaptiveSettings::BlurAdaptiveSettings(const BlurAdaptiveSettings& other) = default;
BlurAdaptiveSettings& BlurAdaptiveSettings::operator=(const BlurAdaptiveSettings& other) = default;
BlurAdaptiveSettings::~BlurAdaptiveSettings() = default;

void BlurAdaptiveSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlurAdaptive;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius).AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
