#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

BlurSettings::BlurSettings(const Proc::SettingsEffectBlur& settings) : EffectSettingsInputReflection(settings)
{
}

BlurSettings::BlurSettings(const BlurSettings& other) = default;
BlurSettings& BlurSettings::operator=(const BlurSettings& other) = default;
BlurSettings::~BlurSettings() = default;

void BlurSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectBlur;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Algorithm", &P::SetAlgorithm, &P::GetAlgorithm)
        .AddProperty("KernelLength", &P::SetKernelLength, &P::GetKernelLength)
        .AddProperty("DevX", &P::SetDevX, &P::GetDevX)
        .AddProperty("DevY", &P::SetDevY, &P::GetDevY)
        .AddProperty("Iterations", &P::SetIterations, &P::GetIterations)
        .AddProperty("PlanesMask", &P::SetPlanesMask, &P::GetPlanesMask)
        .AddProperty("PixelFormat", &P::SetPixelFormat, &P::GetPixelFormat);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
