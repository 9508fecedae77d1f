#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"

namespace Orvane::PhotoCore {

/// The neural enhancer. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when the
/// neural models are, whatever the channels and size limits.
class GLIMMORAPHOTOCORE_EXPORT DeepEnhancerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepEnhancer, DeepEnhancerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepEnhancer, DeepEnhancerSettings>;

public:
    DeepEnhancerSettings(const DeepEnhancerSettings& other);
    DeepEnhancerSettings& operator=(const DeepEnhancerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepEnhancerSettings(
        const Proc::SettingsEffectDeepEnhancer& settings = Proc::SettingsEffectDeepEnhancer());
    ~DeepEnhancerSettings() override;
};

} // namespace Orvane::PhotoCore
