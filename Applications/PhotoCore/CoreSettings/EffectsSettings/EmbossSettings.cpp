#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmbossSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

EmbossSettings::EmbossSettings(const Proc::SettingsEffectEmboss& settings) : EffectSettingsInputReflection(settings)
{
}

EmbossSettings::EmbossSettings(const EmbossSettings& other) = default;
EmbossSettings& EmbossSettings::operator=(const EmbossSettings& other) = default;
EmbossSettings::~EmbossSettings() = default;

void EmbossSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectEmboss;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("X", &P::SetX, &P::GetX)
        .AddProperty("Y", &P::SetY, &P::GetY)
        .AddProperty("Colored", &P::SetColored, &P::GetColored);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
