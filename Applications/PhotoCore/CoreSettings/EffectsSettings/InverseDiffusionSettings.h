#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"

namespace Orvane::PhotoCore {

/// The inverse diffusion (a sharpening that reverses a blur). Reflects "Algorithm",
/// "Amplitude", "Edge", "Alpha" and "Sigma"; empty when the amplitude is
/// within 1e-5 of 0, so the adjust tool can leave it out.
class GLIMMORAPHOTOCORE_EXPORT InverseDiffusionSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectInverseDiffusion, InverseDiffusionSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectInverseDiffusion, InverseDiffusionSettings>;

public:
    InverseDiffusionSettings(const InverseDiffusionSettings& other);
    InverseDiffusionSettings& operator=(const InverseDiffusionSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit InverseDiffusionSettings(
        const Proc::SettingsEffectInverseDiffusion& settings = Proc::SettingsEffectInverseDiffusion());
    ~InverseDiffusionSettings() override;

    /// The parameters' own answer.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
