#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"

namespace Orvane::PhotoCore {

/// The grayscale conversion. Reflects "Method".
class GLIMMORAPHOTOCORE_EXPORT GrayscaleSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectGrayscale, GrayscaleSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectGrayscale, GrayscaleSettings>;

public:
    GrayscaleSettings(const GrayscaleSettings& other);
    GrayscaleSettings& operator=(const GrayscaleSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit GrayscaleSettings(const Proc::SettingsEffectGrayscale& settings = Proc::SettingsEffectGrayscale());
    ~GrayscaleSettings() override;
};

} // namespace Orvane::PhotoCore
