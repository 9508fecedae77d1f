#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"

namespace Orvane::PhotoCore {

/// The neural adjustment. Reflects its six results ("Brightness", "Contrast",
/// "Vibrance", "Exposure", "Shadows", "Highlights"), which the effect
/// computes; two wrappers are equal when their neural models are, whatever
/// those results.
class GLIMMORAPHOTOCORE_EXPORT DeepAdjusterSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepAdjuster, DeepAdjusterSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepAdjuster, DeepAdjusterSettings>;

public:
    DeepAdjusterSettings(const DeepAdjusterSettings& other);
    DeepAdjusterSettings& operator=(const DeepAdjusterSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepAdjusterSettings(
        const Proc::SettingsEffectDeepAdjuster& settings = Proc::SettingsEffectDeepAdjuster());
    ~DeepAdjusterSettings() override;
};

} // namespace Orvane::PhotoCore
