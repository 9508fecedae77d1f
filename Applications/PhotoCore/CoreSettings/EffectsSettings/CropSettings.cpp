#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CropSettings.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include <memory>

namespace Orvane::PhotoCore {

CropSettings::CropSettings(const Proc::SettingsEffectCrop& settings) : EffectSettingsInputReflection(settings)
{
}

CropSettings::CropSettings(const CropSettings& other) = default;
CropSettings& CropSettings::operator=(const CropSettings& other) = default;
CropSettings::~CropSettings() = default;

void CropSettings::RegisterMetaClass()
{
    using P = Proc::SettingsEffectCrop;
    const auto meta = std::make_shared<Reflection::MetaClass<P>>();
    meta->AddProperty("X", &P::SetX, &P::GetX)
        .AddProperty("Y", &P::SetY, &P::GetY)
        .AddProperty("Width", &P::SetWidth, &P::GetWidth)
        .AddProperty("Height", &P::SetHeight, &P::GetHeight);
    Reflection::MetaClassContainer::Instance()->Register(meta);
}

bool CropSettings::IsAdditive() const
{
    return true;
}

void CropSettings::Add(const CropSettings& other)
{
    Proc::SettingsEffectCrop& crop = GetTypedSettings();
    const Proc::SettingsEffectCrop& added = other.GetTypedSettings();
    crop.SetX(added.GetX() + crop.GetX());
    crop.SetY(added.GetY() + crop.GetY());
    crop.SetWidth(added.GetWidth());
    crop.SetHeight(added.GetHeight());
}

} // namespace Orvane::PhotoCore
