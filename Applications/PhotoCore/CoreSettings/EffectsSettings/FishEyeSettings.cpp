#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FishEyeSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

FishEyeSettings::FishEyeSettings(const Proc::SettingsEffectFishEye& settings) : EffectSettingsInputReflection(settings)
{
}

FishEyeSettings::FishEyeSettings(const FishEyeSettings& other) = default;
FishEyeSettings& FishEyeSettings::operator=(const FishEyeSettings& other) = default;
FishEyeSettings::~FishEyeSettings() = default;

void FishEyeSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectFishEye;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Deviation", &P::SetDeviation, &P::GetDeviation);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
