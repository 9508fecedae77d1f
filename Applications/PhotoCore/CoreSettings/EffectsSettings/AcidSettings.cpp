#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

AcidSettings::AcidSettings(const Proc::SettingsEffectAcid& settings) : EffectSettingsInputReflection(settings)
{
}

AcidSettings::AcidSettings(const AcidSettings& other) = default;
AcidSettings& AcidSettings::operator=(const AcidSettings& other) = default;
AcidSettings::~AcidSettings() = default;

void AcidSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectAcid;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius).AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
