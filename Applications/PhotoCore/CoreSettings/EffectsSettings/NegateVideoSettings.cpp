#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NegateVideoSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

NegateVideoSettings::NegateVideoSettings(const Proc::SettingsEffectNegateVideo& settings)
    : EffectSettingsInputReflection(settings)
{
}

NegateVideoSettings::NegateVideoSettings(const NegateVideoSettings& other) = default;
NegateVideoSettings& NegateVideoSettings::operator=(const NegateVideoSettings& other) = default;
NegateVideoSettings::~NegateVideoSettings() = default;

void NegateVideoSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectNegateVideo;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Mode", &P::SetMode, &P::GetMode);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
