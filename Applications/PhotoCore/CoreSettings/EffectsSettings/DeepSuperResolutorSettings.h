#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"

namespace Orvane::PhotoCore {

/// The neural super-resolution. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal
/// when the neural models are.
class GLIMMORAPHOTOCORE_EXPORT DeepSuperResolutorSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepSuperResolutor, DeepSuperResolutorSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepSuperResolutor, DeepSuperResolutorSettings>;

public:
    DeepSuperResolutorSettings(const DeepSuperResolutorSettings& other);
    DeepSuperResolutorSettings& operator=(const DeepSuperResolutorSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepSuperResolutorSettings(
        const Proc::SettingsEffectDeepSuperResolutor& settings = Proc::SettingsEffectDeepSuperResolutor());
    ~DeepSuperResolutorSettings() override;
};

} // namespace Orvane::PhotoCore
