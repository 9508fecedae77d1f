#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EdgeDetectSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

EdgeDetectSettings::EdgeDetectSettings(const Proc::SettingsEffectEdgeDetect& settings)
    : EffectSettingsInputReflection(settings)
{
}

EdgeDetectSettings::EdgeDetectSettings(const EdgeDetectSettings& other) = default;
EdgeDetectSettings& EdgeDetectSettings::operator=(const EdgeDetectSettings& other) = default;
EdgeDetectSettings::~EdgeDetectSettings() = default;

void EdgeDetectSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectEdgeDetect;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Mode", &P::SetMode, &P::GetMode)
        .AddProperty("LowThreshold", &P::SetLowThreshold, &P::GetLowThreshold)
        .AddProperty("HighThreshold", &P::SetHighThreshold, &P::GetHighThreshold);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
