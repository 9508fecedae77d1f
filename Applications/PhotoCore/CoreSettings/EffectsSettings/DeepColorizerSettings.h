#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"

namespace Orvane::PhotoCore {

/// The neural colourisation. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal when
/// the neural models are.
class GLIMMORAPHOTOCORE_EXPORT DeepColorizerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepColorizer, DeepColorizerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepColorizer, DeepColorizerSettings>;

public:
    DeepColorizerSettings(const DeepColorizerSettings& other);
    DeepColorizerSettings& operator=(const DeepColorizerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepColorizerSettings(
        const Proc::SettingsEffectDeepColorizer& settings = Proc::SettingsEffectDeepColorizer());
    ~DeepColorizerSettings() override;
};

} // namespace Orvane::PhotoCore
