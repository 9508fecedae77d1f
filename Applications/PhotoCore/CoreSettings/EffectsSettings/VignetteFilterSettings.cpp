#include "Applications/PhotoCore/CoreSettings/EffectsSettings/VignetteFilterSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

VignetteFilterSettings::VignetteFilterSettings(const Proc::SettingsEffectVignetteFilter& settings)
    : EffectSettingsInputReflection(settings)
{
}

VignetteFilterSettings::VignetteFilterSettings(const VignetteFilterSettings& other) = default;
VignetteFilterSettings& VignetteFilterSettings::operator=(const VignetteFilterSettings& other) = default;
VignetteFilterSettings::~VignetteFilterSettings() = default;

void VignetteFilterSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectVignetteFilter;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Form", &P::SetForm, &P::GetForm)
        .AddProperty("Smooth", &P::SetSmooth, &P::GetSmooth)
        .AddProperty("Aspect", &P::SetAspect, &P::GetAspect)
        .AddProperty("X0Coord", &P::SetX0Coord, &P::GetX0Coord)
        .AddProperty("Y0Coord", &P::SetY0Coord, &P::GetY0Coord)
        .AddProperty("RInternal", &P::SetRInternal, &P::GetRInternal)
        .AddProperty("RExternal", &P::SetRExternal, &P::GetRExternal)
        .AddProperty("Color", &P::SetColor, &P::GetColor);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
