#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DenoiseDCTSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DenoiseDCTSettings::DenoiseDCTSettings(const Proc::SettingsEffectDenoiseDCT& settings)
    : EffectSettingsInputReflection(settings)
{
}

DenoiseDCTSettings::DenoiseDCTSettings(const DenoiseDCTSettings& other) = default;
DenoiseDCTSettings& DenoiseDCTSettings::operator=(const DenoiseDCTSettings& other) = default;
DenoiseDCTSettings::~DenoiseDCTSettings() = default;

void DenoiseDCTSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDenoiseDCT;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("BlockSizeBits", &P::SetBlockSizeBits, &P::GetBlockSizeBits)
        .AddProperty("OverlapSize", &P::SetOverlapSize, &P::GetOverlapSize)
        .AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
