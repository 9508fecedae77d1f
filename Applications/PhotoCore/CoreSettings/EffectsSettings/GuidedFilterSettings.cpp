#include "Applications/PhotoCore/CoreSettings/EffectsSettings/GuidedFilterSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

GuidedFilterSettings::GuidedFilterSettings(const Proc::SettingsEffectGuidedFilter& settings)
    : EffectSettingsInputReflection(settings)
{
}

GuidedFilterSettings::GuidedFilterSettings(const GuidedFilterSettings& other) = default;
GuidedFilterSettings& GuidedFilterSettings::operator=(const GuidedFilterSettings& other) = default;
GuidedFilterSettings::~GuidedFilterSettings() = default;

void GuidedFilterSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectGuidedFilter;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius)
        .AddProperty("Depth", &P::SetDepth, &P::GetDepth)
        .AddProperty("Epsilon", &P::SetEpsilon, &P::GetEpsilon);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
