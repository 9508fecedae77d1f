#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorChannelMixerSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ColorChannelMixerSettings::ColorChannelMixerSettings(const Proc::SettingsEffectColorChannelMixer& settings)
    : EffectSettingsInputReflection(settings)
{
}

ColorChannelMixerSettings::ColorChannelMixerSettings(const ColorChannelMixerSettings& other) = default;
ColorChannelMixerSettings& ColorChannelMixerSettings::operator=(const ColorChannelMixerSettings& other) = default;
ColorChannelMixerSettings::~ColorChannelMixerSettings() = default;

void ColorChannelMixerSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectColorChannelMixer;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("RR", &P::SetRR, &P::GetRR)
        .AddProperty("RG", &P::SetRG, &P::GetRG)
        .AddProperty("RB", &P::SetRB, &P::GetRB)
        .AddProperty("RA", &P::SetRA, &P::GetRA)
        .AddProperty("GR", &P::SetGR, &P::GetGR)
        .AddProperty("GG", &P::SetGG, &P::GetGG)
        .AddProperty("GB", &P::SetGB, &P::GetGB)
        .AddProperty("GA", &P::SetGA, &P::GetGA)
        .AddProperty("BR", &P::SetBR, &P::GetBR)
        .AddProperty("BG", &P::SetBG, &P::GetBG)
        .AddProperty("BB", &P::SetBB, &P::GetBB)
        .AddProperty("BA", &P::SetBA, &P::GetBA)
        .AddProperty("AR", &P::SetAR, &P::GetAR)
        .AddProperty("AG", &P::SetAG, &P::GetAG)
        .AddProperty("AB", &P::SetAB, &P::GetAB)
        .AddProperty("AA", &P::SetAA, &P::GetAA);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
