#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FlipSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

FlipSettings::FlipSettings(const Proc::SettingsEffectFlip& settings) : EffectSettingsInputReflection(settings)
{
}

FlipSettings::FlipSettings(const FlipSettings& other) = default;
FlipSettings& FlipSettings::operator=(const FlipSettings& other) = default;
FlipSettings::~FlipSettings() = default;

bool FlipSettings::IsAdditive() const
{
    return true;
}

void FlipSettings::Add(const FlipSettings& other)
{
    Proc::SettingsEffectFlip& flip = GetTypedSettings();
    const Proc::SettingsEffectFlip& added = other.GetTypedSettings();
    flip.SetHorizontalFlip(flip.GetHorizontalFlip() != added.GetHorizontalFlip());
    flip.SetVerticalFlip(flip.GetVerticalFlip() != added.GetVerticalFlip());
}

void FlipSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectFlip;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("VerticalFlip", &P::SetVerticalFlip, &P::GetVerticalFlip)
        .AddProperty("HorizontalFlip", &P::SetHorizontalFlip, &P::GetHorizontalFlip);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
