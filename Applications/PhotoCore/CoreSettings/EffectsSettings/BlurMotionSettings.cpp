#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurMotionSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BlurMotionSettings::BlurMotionSettings(const Proc::SettingsEffectBlurMotion& settings)
    : EffectSettingsInputReflection(settings)
{
}

BlurMotionSettings::BlurMotionSettings(const BlurMotionSettings& other) = default;
BlurMotionSettings& BlurMotionSettings::operator=(const BlurMotionSettings& other) = default;
BlurMotionSettings::~BlurMotionSettings() = default;

void BlurMotionSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlurMotion;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius)
        .AddProperty("Sigma", &P::SetSigma, &P::GetSigma)
        .AddProperty("Angle", &P::SetAngle, &P::GetAngle);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
