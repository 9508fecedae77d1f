#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"

namespace Orvane::PhotoCore {

/// Tint and temperature. Reflects "Tint" and "Temperature"; empty when both are 0.
class GLIMMORAPHOTOCORE_EXPORT TintTemperatureSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectTintTemperature, TintTemperatureSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectTintTemperature, TintTemperatureSettings>;

public:
    TintTemperatureSettings(const TintTemperatureSettings& other);
    TintTemperatureSettings& operator=(const TintTemperatureSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit TintTemperatureSettings(
        const Proc::SettingsEffectTintTemperature& settings = Proc::SettingsEffectTintTemperature());
    ~TintTemperatureSettings() override;

    /// The parameters' own answer.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
