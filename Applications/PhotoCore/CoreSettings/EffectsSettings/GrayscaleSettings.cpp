#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GrayscaleSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

GrayscaleSettings::GrayscaleSettings(const Proc::SettingsEffectGrayscale& settings)
    : EffectSettingsInputReflection(settings)
{
}

GrayscaleSettings::GrayscaleSettings(const GrayscaleSettings& other) = default;
GrayscaleSettings& GrayscaleSettings::operator=(const GrayscaleSettings& other) = default;
GrayscaleSettings::~GrayscaleSettings() = default;

void GrayscaleSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectGrayscale;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Method", &P::SetMethod, &P::GetMethod);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
