#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectPosterize.h"

namespace Orvane::PhotoCore {

/// The posterisation. Reflects "ColorsNumber", "IsPal" and "Seed".
class GLIMMORAPHOTOCORE_EXPORT PosterizeSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectPosterize, PosterizeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectPosterize, PosterizeSettings>;

public:
    PosterizeSettings(const PosterizeSettings& other);
    PosterizeSettings& operator=(const PosterizeSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit PosterizeSettings(const Proc::SettingsEffectPosterize& settings = Proc::SettingsEffectPosterize());
    ~PosterizeSettings() override;
};

} // namespace Orvane::PhotoCore
