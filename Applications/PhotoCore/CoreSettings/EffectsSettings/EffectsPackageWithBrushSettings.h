#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// A package of foreground and background effects blended through a mask, as
/// one effect. It has no meta class; after the EffectSettings part it stores
/// the alpha as "MASK" (a shape-mask effect of class id "EFFECT_SHAPE_MASK"),
/// "USE_EXTERNAL_MASK", "OPTIMIZATION", "BLENDING_STRENGTH",
/// "SWAP_FRAMES_IF_MASK", "BACKGROUND_INDEX", then the effect lists
/// "FOREGROUND_EFFECTS" and "BACKGROUND_EFFECTS". Reading keeps what a missing
/// scalar or "MASK" would have changed, and replaces each list with the stored
/// one (empty when missing); a list that fails to read keeps what it held.
class GLIMMORAPHOTOCORE_EXPORT EffectsPackageWithBrushSettings final
    : public EffectSettingsOneInput<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>
{
    friend class EffectSettingsImpl<SettingsEffectMaskBlender, EffectsPackageWithBrushSettings>;

public:
    EffectsPackageWithBrushSettings(const EffectsPackageWithBrushSettings& other);
    EffectsPackageWithBrushSettings& operator=(const EffectsPackageWithBrushSettings& other);

private:
    explicit EffectsPackageWithBrushSettings(const SettingsEffectMaskBlender& settings = SettingsEffectMaskBlender());
    ~EffectsPackageWithBrushSettings() override;

    /// The blender's own test: every effect empty, or full blending strength.
    bool IsEmpty() const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
