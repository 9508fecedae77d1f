#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SplitToningSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

SplitToningSettings::SplitToningSettings(const Proc::SettingsEffectSplitToning& settings)
    : EffectSettingsInputReflection(settings)
{
}

SplitToningSettings::SplitToningSettings(const SplitToningSettings& other) = default;
SplitToningSettings& SplitToningSettings::operator=(const SplitToningSettings& other) = default;
SplitToningSettings::~SplitToningSettings() = default;

void SplitToningSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSplitToning;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ColorFirst", &P::SetColorFirst, &P::GetColorFirst)
        .AddProperty("ColorSecond", &P::SetColorSecond, &P::GetColorSecond);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
