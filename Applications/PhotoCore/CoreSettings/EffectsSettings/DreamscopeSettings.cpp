#include "Applications/PhotoCore/CoreSettings/EffectsSettings/DreamscopeSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

DreamscopeSettings::DreamscopeSettings(const Proc::SettingsEffectDreamscope& settings)
    : EffectSettingsInputReflection(settings)
{
}

DreamscopeSettings::DreamscopeSettings(const DreamscopeSettings& other) = default;
DreamscopeSettings& DreamscopeSettings::operator=(const DreamscopeSettings& other) = default;
DreamscopeSettings::~DreamscopeSettings() = default;

void DreamscopeSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectDreamscope;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("ModelName", &P::SetModelName, &P::GetModelName)
        .AddProperty("WorkingSize", &P::SetWorkingSize, &P::GetWorkingSize)
        .AddProperty("Model64Bit", &P::SetModel64Bit, &P::GetModel64Bit)
        .AddProperty("DenoiseChroma", &P::SetDenoiseChroma, &P::GetDenoiseChroma)
        .AddProperty("DenoiseBlurRadius", &P::SetDenoiseBlurRadius, &P::GetDenoiseBlurRadius)
        .AddProperty("DenoiseBlurSigma", &P::SetDenoiseBlurSigma, &P::GetDenoiseBlurSigma);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
