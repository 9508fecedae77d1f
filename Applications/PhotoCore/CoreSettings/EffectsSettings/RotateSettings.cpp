#include "Applications/PhotoCore/CoreSettings/EffectsSettings/RotateSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

RotateSettings::RotateSettings(const Proc::SettingsEffectRotate& settings) : EffectSettingsInputReflection(settings)
{
}

RotateSettings::RotateSettings(const RotateSettings& other) = default;
RotateSettings& RotateSettings::operator=(const RotateSettings& other) = default;
RotateSettings::~RotateSettings() = default;

void RotateSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectRotate;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("Angle", &P::SetAngle, &P::GetAngle)
        .AddProperty("OutputSizeMode", &P::SetOutputSizeMode, &P::GetOutputSizeMode)
        .AddProperty("Width", &P::SetWidth, &P::GetWidth)
        .AddProperty("Height", &P::SetHeight, &P::GetHeight)
        .AddProperty("Bilinear", &P::SetBilinear, &P::GetBilinear)
        .AddProperty("Color", &P::SetColor, &P::GetColor);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

} // namespace Orvane::PhotoCore
