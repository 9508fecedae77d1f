#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectBlurMotion.h"

namespace Orvane::PhotoCore {

/// The motion blur. Reflects "Radius", "Sigma", "Angle".
class GLIMMORAPHOTOCORE_EXPORT BlurMotionSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBlurMotion, BlurMotionSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlurMotion, BlurMotionSettings>;

public:
    BlurMotionSettings(const BlurMotionSettings& other);
    BlurMotionSettings& operator=(const BlurMotionSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlurMotionSettings(const Proc::SettingsEffectBlurMotion& settings = Proc::SettingsEffectBlurMotion());
    ~BlurMotionSettings() override;
};

} // namespace Orvane::PhotoCore
