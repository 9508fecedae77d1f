#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"

namespace Orvane::PhotoCore {

/// The inpainting, two inputs: the frame and the mask of what to fill. Reflects
/// "PatchSize" and "LookupSize".
class GLIMMORAPHOTOCORE_EXPORT InpaintSettings final
    : public EffectSettingsTwoInputReflection<Proc::SettingsEffectInpaint, InpaintSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectInpaint, InpaintSettings>;

public:
    InpaintSettings(const InpaintSettings& other);
    InpaintSettings& operator=(const InpaintSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit InpaintSettings(const Proc::SettingsEffectInpaint& settings = Proc::SettingsEffectInpaint());
    ~InpaintSettings() override;
};

} // namespace Orvane::PhotoCore
