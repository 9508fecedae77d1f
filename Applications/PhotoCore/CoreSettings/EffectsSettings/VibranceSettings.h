#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

namespace Orvane::PhotoCore {

/// The vibrance. Reflects "Strength"; empty at strength 0.
class GLIMMORAPHOTOCORE_EXPORT VibranceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectVibrance, VibranceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectVibrance, VibranceSettings>;

public:
    VibranceSettings(const VibranceSettings& other);
    VibranceSettings& operator=(const VibranceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit VibranceSettings(const Proc::SettingsEffectVibrance& settings = Proc::SettingsEffectVibrance());
    ~VibranceSettings() override;

    /// The parameters' own answer.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
