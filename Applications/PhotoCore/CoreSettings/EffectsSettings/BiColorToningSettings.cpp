#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BiColorToningSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BiColorToningSettings::BiColorToningSettings(const Proc::SettingsEffectBiColorToning& settings)
    : EffectSettingsInputReflection(settings)
{
}

BiColorToningSettings::BiColorToningSettings(const BiColorToningSettings& other) = default;
BiColorToningSettings& BiColorToningSettings::operator=(const BiColorToningSettings& other) = default;
BiColorToningSettings::~BiColorToningSettings() = default;

void BiColorToningSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBiColorToning;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ColorFirst", &P::SetColorFirst, &P::GetColorFirst)
        .AddProperty("ColorSecond", &P::SetColorSecond, &P::GetColorSecond);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
