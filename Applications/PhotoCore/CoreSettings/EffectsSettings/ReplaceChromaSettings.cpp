#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReplaceChromaSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ReplaceChromaSettings::ReplaceChromaSettings(const Proc::SettingsEffectReplaceChroma& settings)
    : EffectSettingsInputReflection(settings)
{
}

ReplaceChromaSettings::ReplaceChromaSettings(const ReplaceChromaSettings& other) = default;
ReplaceChromaSettings& ReplaceChromaSettings::operator=(const ReplaceChromaSettings& other) = default;
ReplaceChromaSettings::~ReplaceChromaSettings() = default;

void ReplaceChromaSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectReplaceChroma;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ReplaceColor", &P::SetReplaceColor, &P::GetReplaceColor)
        .AddProperty("BaseColor", &P::SetBaseColor, &P::GetBaseColor)
        .AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("MaxValue", &P::SetMaxValue, &P::GetMaxValue)
        .AddProperty("MinValue", &P::SetMinValue, &P::GetMinValue)
        .AddProperty("MaxThreshold", &P::SetMaxThreshold, &P::GetMaxThreshold)
        .AddProperty("MinThreshold", &P::SetMinThreshold, &P::GetMinThreshold)
        .AddProperty("UseBaseColor", &P::SetUseBaseColor, &P::GetUseBaseColor)
        .AddProperty("KeepLuma", &P::SetKeepLuma, &P::GetKeepLuma)
        .AddProperty("CorrectLuma", &P::SetCorrectLuma, &P::GetCorrectLuma)
        .AddProperty("BasePointX", &P::SetBasePointX, &P::GetBasePointX)
        .AddProperty("BasePointY", &P::SetBasePointY, &P::GetBasePointY);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
