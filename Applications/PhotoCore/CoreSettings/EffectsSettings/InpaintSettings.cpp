#include "Applications/PhotoCore/CoreSettings/EffectsSettings/InpaintSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

InpaintSettings::InpaintSettings(const Proc::SettingsEffectInpaint& settings) : EffectSettingsInputReflection(settings)
{
}

InpaintSettings::InpaintSettings(const InpaintSettings& other) = default;
InpaintSettings& InpaintSettings::operator=(const InpaintSettings& other) = default;
InpaintSettings::~InpaintSettings() = default;

void InpaintSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectInpaint;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("PatchSize", &P::SetPatchSize, &P::GetPatchSize)
        .AddProperty("LookupSize", &P::SetLookupSize, &P::GetLookupSize);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
