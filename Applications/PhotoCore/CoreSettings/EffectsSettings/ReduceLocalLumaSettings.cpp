#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReduceLocalLumaSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ReduceLocalLumaSettings::ReduceLocalLumaSettings(const Proc::SettingsEffectReduceLocalLuma& settings)
    : EffectSettingsInputReflection(settings)
{
}

ReduceLocalLumaSettings::ReduceLocalLumaSettings(const ReduceLocalLumaSettings& other) = default;
ReduceLocalLumaSettings& ReduceLocalLumaSettings::operator=(const ReduceLocalLumaSettings& other) = default;
ReduceLocalLumaSettings::~ReduceLocalLumaSettings() = default;

void ReduceLocalLumaSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectReduceLocalLuma;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("X", &P::SetX, &P::GetX)
        .AddProperty("Y", &P::SetY, &P::GetY)
        .AddProperty("Width", &P::SetWidth, &P::GetWidth)
        .AddProperty("Height", &P::SetHeight, &P::GetHeight)
        .AddProperty("Strength", &P::SetStrength, &P::GetStrength);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
