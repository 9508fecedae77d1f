#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurRadialSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BlurRadialSettings::BlurRadialSettings(const Proc::SettingsEffectBlurRadial& settings)
    : EffectSettingsInputReflection(settings)
{
}

BlurRadialSettings::BlurRadialSettings(const BlurRadialSettings& other) = default;
BlurRadialSettings& BlurRadialSettings::operator=(const BlurRadialSettings& other) = default;
BlurRadialSettings::~BlurRadialSettings() = default;

void BlurRadialSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlurRadial;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("X", &P::SetX, &P::GetX)
        .AddProperty("Y", &P::SetY, &P::GetY)
        .AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("Angle", &P::SetAngle, &P::GetAngle);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
