#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectRetroColors.h"

namespace Orvane::PhotoCore {

/// The old-process colours. Reflects "Type".
class GLIMMORAPHOTOCORE_EXPORT RetroColorsSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectRetroColors, RetroColorsSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectRetroColors, RetroColorsSettings>;

public:
    RetroColorsSettings(const RetroColorsSettings& other);
    RetroColorsSettings& operator=(const RetroColorsSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit RetroColorsSettings(const Proc::SettingsEffectRetroColors& settings = Proc::SettingsEffectRetroColors());
    ~RetroColorsSettings() override;
};

} // namespace Orvane::PhotoCore
