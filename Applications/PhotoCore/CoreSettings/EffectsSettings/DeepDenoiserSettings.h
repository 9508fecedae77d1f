#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"

namespace Orvane::PhotoCore {

/// The neural denoiser. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when the
/// neural models are, whatever the channels and size limits.
class GLIMMORAPHOTOCORE_EXPORT DeepDenoiserSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepDenoiser, DeepDenoiserSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepDenoiser, DeepDenoiserSettings>;

public:
    DeepDenoiserSettings(const DeepDenoiserSettings& other);
    DeepDenoiserSettings& operator=(const DeepDenoiserSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepDenoiserSettings(
        const Proc::SettingsEffectDeepDenoiser& settings = Proc::SettingsEffectDeepDenoiser());
    ~DeepDenoiserSettings() override;
};

} // namespace Orvane::PhotoCore
