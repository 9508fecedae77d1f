#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"

namespace Orvane::PhotoCore {

/// Automatic enhancement. Reflects "Intensity".
class GLIMMORAPHOTOCORE_EXPORT AutoEnhanceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectAutoEnhance, AutoEnhanceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectAutoEnhance, AutoEnhanceSettings>;

public:
    AutoEnhanceSettings(const AutoEnhanceSettings& other);
    AutoEnhanceSettings& operator=(const AutoEnhanceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit AutoEnhanceSettings(const Proc::SettingsEffectAutoEnhance& settings = Proc::SettingsEffectAutoEnhance());
    ~AutoEnhanceSettings() override;
};

} // namespace Orvane::PhotoCore
