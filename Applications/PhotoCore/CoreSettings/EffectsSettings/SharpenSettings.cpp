#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SharpenSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

SharpenSettings::SharpenSettings(const Proc::SettingsEffectSharpen& settings) : EffectSettingsInputReflection(settings)
{
}

SharpenSettings::SharpenSettings(const SharpenSettings& other) = default;
SharpenSettings& SharpenSettings::operator=(const SharpenSettings& other) = default;
SharpenSettings::~SharpenSettings() = default;

void SharpenSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSharpen;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Level", &P::SetLevel, &P::GetLevel);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
