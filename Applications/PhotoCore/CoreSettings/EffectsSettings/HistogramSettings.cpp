#include "Applications/PhotoCore/CoreSettings/EffectsSettings/HistogramSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

HistogramSettings::HistogramSettings(const Proc::SettingsEffectHistogram& settings)
    : EffectSettingsInputReflection(settings)
{
}

HistogramSettings::HistogramSettings(const HistogramSettings& other) = default;
HistogramSettings& HistogramSettings::operator=(const HistogramSettings& other) = default;
HistogramSettings::~HistogramSettings() = default;

void HistogramSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectHistogram;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Width", &P::SetWidth, &P::GetWidth)
        .AddProperty("HeightLevel", &P::SetHeightLevel, &P::GetHeightLevel)
        .AddProperty("HeightScale", &P::SetHeightScale, &P::GetHeightScale)
        .AddProperty("Sharpen", &P::SetSharpen, &P::GetSharpen)
        .AddProperty("PixelFormat", &P::SetPixelFormat, &P::GetPixelFormat)
        .AddProperty("Flags", &P::SetFlags, &P::GetFlags);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
