#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

ShapeMaskSettings::ShapeMaskSettings(const Proc::SettingsEffectShapeMask& settings)
    : EffectSettingsInputReflection(settings)
{
}

ShapeMaskSettings::ShapeMaskSettings(const ShapeMaskSettings& other) = default;
ShapeMaskSettings& ShapeMaskSettings::operator=(const ShapeMaskSettings& other) = default;
ShapeMaskSettings::~ShapeMaskSettings() = default;

void ShapeMaskSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectShapeMask;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Shape", &P::SetShape, &P::GetShape)
        .AddProperty("X", &P::SetX, &P::GetX)
        .AddProperty("Y", &P::SetY, &P::GetY)
        .AddProperty("Width", &P::SetWidth, &P::GetWidth)
        .AddProperty("Height", &P::SetHeight, &P::GetHeight)
        .AddProperty("Threshold", &P::SetThreshold, &P::GetThreshold)
        .AddProperty("ThresholdMode", &P::SetThresholdMode, &P::GetThresholdMode)
        .AddProperty("RotationAngle", &P::SetRotationAngle, &P::GetRotationAngle)
        .AddProperty("Foreground", &P::SetForeground, &P::GetForeground)
        .AddProperty("Background", &P::SetBackground, &P::GetBackground)
        .AddProperty("ForegroundTilt", &P::SetForegroundTilt, &P::GetForegroundTilt)
        .AddProperty("BackgroundTilt", &P::SetBackgroundTilt, &P::GetBackgroundTilt);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
