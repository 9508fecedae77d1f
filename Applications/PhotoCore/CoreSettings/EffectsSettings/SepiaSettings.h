#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectSepia.h"

namespace Orvane::PhotoCore {

/// The sepia toning. Reflects "Threshold".
class GLIMMORAPHOTOCORE_EXPORT SepiaSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectSepia, SepiaSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSepia, SepiaSettings>;

public:
    SepiaSettings(const SepiaSettings& other);
    SepiaSettings& operator=(const SepiaSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SepiaSettings(const Proc::SettingsEffectSepia& settings = Proc::SettingsEffectSepia());
    ~SepiaSettings() override;
};

} // namespace Orvane::PhotoCore
