#include "Applications/PhotoCore/CoreSettings/EffectsSettings/HalfToneSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

HalfToneSettings::HalfToneSettings(const Proc::SettingsEffectHalfTone& settings)
    : EffectSettingsInputReflection(settings)
{
}

HalfToneSettings::HalfToneSettings(const HalfToneSettings& other) = default;
HalfToneSettings& HalfToneSettings::operator=(const HalfToneSettings& other) = default;
HalfToneSettings::~HalfToneSettings() = default;

void HalfToneSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectHalfTone;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("BackGroundColor", &P::SetBackGroundColor, &P::GetBackGroundColor)
        .AddProperty("DotColor", &P::SetDotColor, &P::GetDotColor)
        .AddProperty("ColourSize", &P::SetColourSize, &P::GetColourSize)
        .AddProperty("DotSize", &P::SetDotSize, &P::GetDotSize)
        .AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold)
        .AddProperty("Angle", &P::SetAngle, &P::GetAngle);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
