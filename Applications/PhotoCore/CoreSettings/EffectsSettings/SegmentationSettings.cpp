#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SegmentationSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

SegmentationSettings::SegmentationSettings(const Proc::SettingsEffectSegmentation& settings)
    : EffectSettingsInputReflection(settings)
{
}

SegmentationSettings::SegmentationSettings(const SegmentationSettings& other) = default;
SegmentationSettings& SegmentationSettings::operator=(const SegmentationSettings& other) = default;
SegmentationSettings::~SegmentationSettings() = default;

void SegmentationSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectSegmentation;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Algorithm", &P::SetAlgorithm, &P::GetAlgorithm)
        .AddProperty("Foreground", &P::SetForeground, &P::GetForeground)
        .AddProperty("Background", &P::SetBackground, &P::GetBackground)
        .AddProperty("Alpha", &P::SetAlpha, &P::GetAlpha)
        .AddProperty("Smooth", &P::SetSmooth, &P::GetSmooth)
        .AddProperty("KeepSelection", &P::SetKeepSelection, &P::GetKeepSelection);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
