#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectColorFilter.h"

namespace Orvane::PhotoCore {

/// The colour filter; its preset is reflected as a number. Reflects "Preset".
class GLIMMORAPHOTOCORE_EXPORT ColorFilterSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorFilter, ColorFilterSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorFilter, ColorFilterSettings>;

public:
    ColorFilterSettings(const ColorFilterSettings& other);
    ColorFilterSettings& operator=(const ColorFilterSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorFilterSettings(const Proc::SettingsEffectColorFilter& settings = Proc::SettingsEffectColorFilter());
    ~ColorFilterSettings() override;
};

} // namespace Orvane::PhotoCore
