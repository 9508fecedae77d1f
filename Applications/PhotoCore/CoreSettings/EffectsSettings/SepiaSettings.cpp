#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SepiaSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

SepiaSettings::SepiaSettings(const Proc::SettingsEffectSepia& settings) : EffectSettingsInputReflection(settings)
{
}

SepiaSettings::SepiaSettings(const SepiaSettings& other) = default;
SepiaSettings& SepiaSettings::operator=(const SepiaSettings& other) = default;
SepiaSettings::~SepiaSettings() = default;

void SepiaSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSepia;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
