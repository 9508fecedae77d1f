#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"

namespace Orvane::PhotoCore {

/// The neural luma upscaling. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when
/// the neural models are, whatever the channels and size limits.
class GLIMMORAPHOTOCORE_EXPORT DeepLumaUpscalerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepLumaUpscaler, DeepLumaUpscalerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepLumaUpscaler, DeepLumaUpscalerSettings>;

public:
    DeepLumaUpscalerSettings(const DeepLumaUpscalerSettings& other);
    DeepLumaUpscalerSettings& operator=(const DeepLumaUpscalerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepLumaUpscalerSettings(
        const Proc::SettingsEffectDeepLumaUpscaler& settings = Proc::SettingsEffectDeepLumaUpscaler());
    ~DeepLumaUpscalerSettings() override;
};

} // namespace Orvane::PhotoCore
