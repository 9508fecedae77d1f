#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"

namespace Orvane::PhotoCore {

/// Toning in two colours, each reflected as its packed RGBA value. Reflects "ColorFirst", "ColorSecond".
class GLIMMORAPHOTOCORE_EXPORT BiColorToningSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBiColorToning, BiColorToningSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBiColorToning, BiColorToningSettings>;

public:
    BiColorToningSettings(const BiColorToningSettings& other);
    BiColorToningSettings& operator=(const BiColorToningSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BiColorToningSettings(
        const Proc::SettingsEffectBiColorToning& settings = Proc::SettingsEffectBiColorToning());
    ~BiColorToningSettings() override;
};

} // namespace Orvane::PhotoCore
