#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

namespace Orvane::PhotoCore {

/// The segmentation of a frame by a second one. Reflects "Algorithm",
/// "Foreground", "Background", "Alpha", "Smooth", "KeepSelection"; the model,
/// progress and demo values are neither reflected nor stored.
class GLIMMORAPHOTOCORE_EXPORT SegmentationSettings final
    : public EffectSettingsTwoInputReflection<Proc::SettingsEffectSegmentation, SegmentationSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSegmentation, SegmentationSettings>;

public:
    SegmentationSettings(const SegmentationSettings& other);
    SegmentationSettings& operator=(const SegmentationSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SegmentationSettings(
        const Proc::SettingsEffectSegmentation& settings = Proc::SettingsEffectSegmentation());
    ~SegmentationSettings() override;
};

} // namespace Orvane::PhotoCore
