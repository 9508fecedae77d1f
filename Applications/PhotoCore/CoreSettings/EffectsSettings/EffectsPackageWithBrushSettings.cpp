#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectSettingsNames.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ShapeMaskSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

namespace {

using EffectsPackageWithBrushKeys = EffectSettingsNames::EffectsPackageWithBrush;

SettingsEffectMaskBlender::Effects ReadEffects(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                               const std::string& key)
{
    std::vector<boost::intrusive_ptr<IEffectSettings>> read;
    EffectSettings::Deserialize(serializer, key, read);
    return SettingsEffectMaskBlender::Effects(read.begin(), read.end());
}

} // namespace

EffectsPackageWithBrushSettings::EffectsPackageWithBrushSettings(const SettingsEffectMaskBlender& settings)
    : EffectSettingsInput(settings)
{
}

EffectsPackageWithBrushSettings::EffectsPackageWithBrushSettings(const EffectsPackageWithBrushSettings& other) =
    default;
EffectsPackageWithBrushSettings&
EffectsPackageWithBrushSettings::operator=(const EffectsPackageWithBrushSettings& other) = default;
EffectsPackageWithBrushSettings::~EffectsPackageWithBrushSettings() = default;

bool EffectsPackageWithBrushSettings::IsEmpty() const
{
    return GetTypedSettings().IsEmpty();
}

void EffectsPackageWithBrushSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    EffectSettings::Serialize(serializer);
    const SettingsEffectMaskBlender& blender = GetTypedSettings();
    serializer->Set(EffectsPackageWithBrushKeys::MASK, *ShapeMaskSettings::Create(blender.GetAlpha()));
    serializer->Set(EffectsPackageWithBrushKeys::USE_EXTERNAL_MASK, blender.GetUseExternalMask());
    serializer->Set(EffectsPackageWithBrushKeys::OPTIMIZATION, static_cast<int>(blender.GetOptimizationMode()));
    serializer->Set(EffectsPackageWithBrushKeys::BLENDING_STRENGTH, blender.GetBlendingStrength());
    serializer->Set(EffectsPackageWithBrushKeys::SWAP_FRAMES_IF_MASK, blender.GetSwapFramesIfMaskFound());
    serializer->Set(EffectsPackageWithBrushKeys::BACKGROUND_INDEX, blender.GetBackgroundFrameIndex());
    EffectSettings::Serialize(serializer, EffectsPackageWithBrushKeys::FOREGROUND_EFFECTS,
                              blender.GetForegroundEffects());
    EffectSettings::Serialize(serializer, EffectsPackageWithBrushKeys::BACKGROUND_EFFECTS,
                              blender.GetBackgroundEffects());
}

void EffectsPackageWithBrushSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    EffectSettings::Deserialize(serializer);
    SettingsEffectMaskBlender& blender = GetTypedSettings();
    const boost::intrusive_ptr<ShapeMaskSettings> mask = ShapeMaskSettings::Create(blender.GetAlpha());
    serializer->Get(EffectsPackageWithBrushKeys::MASK, *mask);
    blender.SetAlpha(mask->GetTypedSettings());
    blender.SetUseExternalMask(
        serializer->Get(EffectsPackageWithBrushKeys::USE_EXTERNAL_MASK, blender.GetUseExternalMask()));
    blender.SetOptimizationMode(static_cast<SettingsEffectMaskBlender::SizeOptimization>(
        serializer->Get(EffectsPackageWithBrushKeys::OPTIMIZATION, static_cast<int>(blender.GetOptimizationMode()))));
    blender.SetBlendingStrength(
        serializer->Get(EffectsPackageWithBrushKeys::BLENDING_STRENGTH, blender.GetBlendingStrength()));
    blender.SetSwapFramesIfMaskFound(
        serializer->Get(EffectsPackageWithBrushKeys::SWAP_FRAMES_IF_MASK, blender.GetSwapFramesIfMaskFound()));
    blender.SetBackgroundFrameIndex(
        serializer->Get(EffectsPackageWithBrushKeys::BACKGROUND_INDEX, blender.GetBackgroundFrameIndex()));
    blender.SetForegroundEffects(ReadEffects(serializer, EffectsPackageWithBrushKeys::FOREGROUND_EFFECTS));
    blender.SetBackgroundEffects(ReadEffects(serializer, EffectsPackageWithBrushKeys::BACKGROUND_EFFECTS));
}

} // namespace Orvane::PhotoCore
