#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"

namespace Orvane::PhotoCore {

/// The neural image enhancement. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal
/// when the neural models are.
class GLIMMORAPHOTOCORE_EXPORT DeepImageEnhancerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepImageEnhancer, DeepImageEnhancerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepImageEnhancer, DeepImageEnhancerSettings>;

public:
    DeepImageEnhancerSettings(const DeepImageEnhancerSettings& other);
    DeepImageEnhancerSettings& operator=(const DeepImageEnhancerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepImageEnhancerSettings(
        const Proc::SettingsEffectDeepImageEnhancer& settings = Proc::SettingsEffectDeepImageEnhancer());
    ~DeepImageEnhancerSettings() override;
};

} // namespace Orvane::PhotoCore
