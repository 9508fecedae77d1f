#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectColorMixBurn.h"

namespace Orvane::PhotoCore {

/// The colour mix-burn. Reflects "Strength".
class GLIMMORAPHOTOCORE_EXPORT ColorMixBurnSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorMixBurn, ColorMixBurnSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorMixBurn, ColorMixBurnSettings>;

public:
    ColorMixBurnSettings(const ColorMixBurnSettings& other);
    ColorMixBurnSettings& operator=(const ColorMixBurnSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorMixBurnSettings(
        const Proc::SettingsEffectColorMixBurn& settings = Proc::SettingsEffectColorMixBurn());
    ~ColorMixBurnSettings() override;
};

} // namespace Orvane::PhotoCore
