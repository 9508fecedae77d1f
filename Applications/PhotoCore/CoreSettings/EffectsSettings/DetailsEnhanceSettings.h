#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"

namespace Orvane::PhotoCore {

/// The detail enhancement. Reflects "Strength" (an integer); at strength 0 it
/// changes nothing and says so.
class GLIMMORAPHOTOCORE_EXPORT DetailsEnhanceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDetailsEnhance, DetailsEnhanceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDetailsEnhance, DetailsEnhanceSettings>;

public:
    DetailsEnhanceSettings(const DetailsEnhanceSettings& other);
    DetailsEnhanceSettings& operator=(const DetailsEnhanceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DetailsEnhanceSettings(
        const Proc::SettingsEffectDetailsEnhance& settings = Proc::SettingsEffectDetailsEnhance());
    ~DetailsEnhanceSettings() override;

    /// The parameters' own test: strength 0.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
