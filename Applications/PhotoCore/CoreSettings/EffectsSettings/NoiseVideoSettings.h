#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectNoiseVideo.h"

namespace Orvane::PhotoCore {

/// The noise. Reflects "Seed", "Strength" and "Method"; the sketch stores its
/// embedded noise through one of these.
class GLIMMORAPHOTOCORE_EXPORT NoiseVideoSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectNoiseVideo, NoiseVideoSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectNoiseVideo, NoiseVideoSettings>;

public:
    NoiseVideoSettings(const NoiseVideoSettings& other);
    NoiseVideoSettings& operator=(const NoiseVideoSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit NoiseVideoSettings(const Proc::SettingsEffectNoiseVideo& settings =
                                    Proc::SettingsEffectNoiseVideo(0, Proc::SettingsEffectNoiseVideo::Method(0)));
    ~NoiseVideoSettings() override;
};

} // namespace Orvane::PhotoCore
