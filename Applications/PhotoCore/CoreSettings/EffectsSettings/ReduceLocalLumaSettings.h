#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"

namespace Orvane::PhotoCore {

/// The local brightness reduction, two inputs: the frame and the area's mask.
/// Reflects "X", "Y", "Width", "Height" and "Strength"; a new one has strength 1.
class GLIMMORAPHOTOCORE_EXPORT ReduceLocalLumaSettings final
    : public EffectSettingsTwoInputReflection<Proc::SettingsEffectReduceLocalLuma, ReduceLocalLumaSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectReduceLocalLuma, ReduceLocalLumaSettings>;

public:
    ReduceLocalLumaSettings(const ReduceLocalLumaSettings& other);
    ReduceLocalLumaSettings& operator=(const ReduceLocalLumaSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ReduceLocalLumaSettings(
        const Proc::SettingsEffectReduceLocalLuma& settings = Proc::SettingsEffectReduceLocalLuma(0, 0, 0, 0, 1.0));
    ~ReduceLocalLumaSettings() override;
};

} // namespace Orvane::PhotoCore
