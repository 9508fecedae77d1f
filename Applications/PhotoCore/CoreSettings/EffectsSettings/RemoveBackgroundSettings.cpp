#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RemoveBackgroundSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

RemoveBackgroundSettings::RemoveBackgroundSettings(const Proc::SettingsEffectRemoveBackground& settings)
    : EffectSettingsInputReflection(settings)
{
}

RemoveBackgroundSettings::RemoveBackgroundSettings(const RemoveBackgroundSettings& other) = default;
RemoveBackgroundSettings& RemoveBackgroundSettings::operator=(const RemoveBackgroundSettings& other) = default;
RemoveBackgroundSettings::~RemoveBackgroundSettings() = default;

void RemoveBackgroundSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectRemoveBackground;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Smooth", &P::SetSmooth, &P::GetSmooth)
        .AddProperty("Morph", &P::SetMorph, &P::GetMorph)
        .AddProperty("AdaptValue", &P::SetAdaptValue, &P::GetAdaptValue)
        .AddProperty("PositionX", &P::SetPositionX, &P::GetPositionX)
        .AddProperty("PositionY", &P::SetPositionY, &P::GetPositionY)
        .AddProperty("ScaleX", &P::SetScaleX, &P::GetScaleX)
        .AddProperty("ScaleY", &P::SetScaleY, &P::GetScaleY);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
