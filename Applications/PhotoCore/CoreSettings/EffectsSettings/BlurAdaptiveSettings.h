#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectBlurAdaptive.h"

namespace Orvane::PhotoCore {

/// The adaptive blur. Reflects "Radius", "Sigma".
class GLIMMORAPHOTOCORE_EXPORT BlurAdaptiveSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBlurAdaptive, BlurAdaptiveSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlurAdaptive, BlurAdaptiveSettings>;

public:
    BlurAdaptiveSettings(const BlurAdaptiveSettings& other);
    BlurAdaptiveSettings& operator=(const BlurAdaptiveSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlurAdaptiveSettings(
        const Proc::SettingsEffectBlurAdaptive& settings = Proc::SettingsEffectBlurAdaptive());
    ~BlurAdaptiveSettings() override;
};

} // namespace Orvane::PhotoCore
