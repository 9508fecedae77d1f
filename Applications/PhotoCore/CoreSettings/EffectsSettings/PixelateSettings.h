#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"

namespace Orvane::PhotoCore {

/// The pixelation. Reflects "Strength", "MethodDownscale" and "MethodUpscale".
class GLIMMORAPHOTOCORE_EXPORT PixelateSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectPixelate, PixelateSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectPixelate, PixelateSettings>;

public:
    PixelateSettings(const PixelateSettings& other);
    PixelateSettings& operator=(const PixelateSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit PixelateSettings(const Proc::SettingsEffectPixelate& settings = Proc::SettingsEffectPixelate());
    ~PixelateSettings() override;
};

} // namespace Orvane::PhotoCore
