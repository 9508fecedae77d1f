#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

CharcoalSettings::CharcoalSettings(const Proc::SettingsEffectCharcoal& settings)
    : EffectSettingsInputReflection(settings)
{
}

CharcoalSettings::CharcoalSettings(const CharcoalSettings& other) = default;
CharcoalSettings& CharcoalSettings::operator=(const CharcoalSettings& other) = default;
CharcoalSettings::~CharcoalSettings() = default;

void CharcoalSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectCharcoal;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius).AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
