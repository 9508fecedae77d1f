#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectDenoiseChromaLuma.h"

namespace Orvane::PhotoCore {

/// The chroma and luma denoise. Reflects its four strengths.
class GLIMMORAPHOTOCORE_EXPORT DenoiseChromaLumaSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDenoiseChromaLuma, DenoiseChromaLumaSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDenoiseChromaLuma, DenoiseChromaLumaSettings>;

public:
    DenoiseChromaLumaSettings(const DenoiseChromaLumaSettings& other);
    DenoiseChromaLumaSettings& operator=(const DenoiseChromaLumaSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DenoiseChromaLumaSettings(
        const Proc::SettingsEffectDenoiseChromaLuma& settings = Proc::SettingsEffectDenoiseChromaLuma());
    ~DenoiseChromaLumaSettings() override;
};

} // namespace Orvane::PhotoCore
