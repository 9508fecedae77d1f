#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectRetroArtefacts.h"

namespace Orvane::PhotoCore {

/// The old-film artefacts. Reflects "Shake", "Vignetting", "Grain", "Scratches"
/// and "RollerTrack".
class GLIMMORAPHOTOCORE_EXPORT RetroArtefactsSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectRetroArtefacts, RetroArtefactsSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectRetroArtefacts, RetroArtefactsSettings>;

public:
    RetroArtefactsSettings(const RetroArtefactsSettings& other);
    RetroArtefactsSettings& operator=(const RetroArtefactsSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit RetroArtefactsSettings(
        const Proc::SettingsEffectRetroArtefacts& settings = Proc::SettingsEffectRetroArtefacts());
    ~RetroArtefactsSettings() override;
};

} // namespace Orvane::PhotoCore
