#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlackWhiteSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BlackWhiteSettings::BlackWhiteSettings(const Proc::SettingsEffectBlackWhite& settings)
    : EffectSettingsInputReflection(settings)
{
}

BlackWhiteSettings::BlackWhiteSettings(const BlackWhiteSettings& other) = default;
BlackWhiteSettings& BlackWhiteSettings::operator=(const BlackWhiteSettings& other) = default;
BlackWhiteSettings::~BlackWhiteSettings() = default;

void BlackWhiteSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlackWhite;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold)
        .AddProperty("Black", &P::SetBlack, &P::GetBlack)
        .AddProperty("White", &P::SetWhite, &P::GetWhite);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
