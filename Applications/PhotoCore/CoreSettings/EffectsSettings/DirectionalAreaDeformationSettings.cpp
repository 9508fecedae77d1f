#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DirectionalAreaDeformationSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DirectionalAreaDeformationSettings::DirectionalAreaDeformationSettings(
    const Proc::SettingsEffectDirectionalAreaDeformation& settings)
    : EffectSettingsInputReflection(settings)
{
}

DirectionalAreaDeformationSettings::DirectionalAreaDeformationSettings(
    const DirectionalAreaDeformationSettings& other) = default;
DirectionalAreaDeformationSettings&
DirectionalAreaDeformationSettings::operator=(const DirectionalAreaDeformationSettings& other) = default;
DirectionalAreaDeformationSettings::~DirectionalAreaDeformationSettings() = default;

void DirectionalAreaDeformationSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDirectionalAreaDeformation;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Strength", &P::SetStrength, &P::GetStrength)
        .AddProperty("FromX", &P::SetFromX, &P::GetFromX)
        .AddProperty("FromY", &P::SetFromY, &P::GetFromY)
        .AddProperty("ToX", &P::SetToX, &P::GetToX)
        .AddProperty("ToY", &P::SetToY, &P::GetToY)
        .AddProperty("Size", &P::SetSize, &P::GetSize);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
