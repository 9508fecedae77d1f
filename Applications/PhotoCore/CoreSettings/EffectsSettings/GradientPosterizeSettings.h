#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"

namespace Orvane::PhotoCore {

/// The gradient posterising. Reflects "ColorCount".
class GLIMMORAPHOTOCORE_EXPORT GradientPosterizeSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectGradientPosterize, GradientPosterizeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectGradientPosterize, GradientPosterizeSettings>;

public:
    GradientPosterizeSettings(const GradientPosterizeSettings& other);
    GradientPosterizeSettings& operator=(const GradientPosterizeSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit GradientPosterizeSettings(
        const Proc::SettingsEffectGradientPosterize& settings = Proc::SettingsEffectGradientPosterize());
    ~GradientPosterizeSettings() override;
};

} // namespace Orvane::PhotoCore
