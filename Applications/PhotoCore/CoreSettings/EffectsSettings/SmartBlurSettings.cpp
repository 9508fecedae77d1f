#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SmartBlurSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

SmartBlurSettings::SmartBlurSettings(const Proc::SettingsEffectSmartBlur& settings)
    : EffectSettingsInputReflection(settings)
{
}

SmartBlurSettings::SmartBlurSettings(const SmartBlurSettings& other) = default;
SmartBlurSettings& SmartBlurSettings::operator=(const SmartBlurSettings& other) = default;
SmartBlurSettings::~SmartBlurSettings() = default;

bool SmartBlurSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

void SmartBlurSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSmartBlur;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("LumaRadius", &P::SetLumaRadius, &P::GetLumaRadius)
        .AddProperty("LumaBlur", &P::SetLumaBlur, &P::GetLumaBlur)
        .AddProperty("LumaSharpen", &P::SetLumaSharpen, &P::GetLumaSharpen)
        .AddProperty("LumaThreshold", &P::SetLumaThreshold, &P::GetLumaThreshold)
        .AddProperty("ChromaRadius", &P::SetChromaRadius, &P::GetChromaRadius)
        .AddProperty("ChromaBlur", &P::SetChromaBlur, &P::GetChromaBlur)
        .AddProperty("ChromaSharpen", &P::SetChromaSharpen, &P::GetChromaSharpen)
        .AddProperty("ChromaThreshold", &P::SetChromaThreshold, &P::GetChromaThreshold);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
