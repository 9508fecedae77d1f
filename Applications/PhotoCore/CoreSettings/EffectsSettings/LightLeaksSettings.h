#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectLightLeaks.h"

namespace Orvane::PhotoCore {

/// The light leaks laid over the frame. Reflects "Preset".
class GLIMMORAPHOTOCORE_EXPORT LightLeaksSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectLightLeaks, LightLeaksSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectLightLeaks, LightLeaksSettings>;

public:
    LightLeaksSettings(const LightLeaksSettings& other);
    LightLeaksSettings& operator=(const LightLeaksSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit LightLeaksSettings(const Proc::SettingsEffectLightLeaks& settings = Proc::SettingsEffectLightLeaks());
    ~LightLeaksSettings() override;
};

} // namespace Orvane::PhotoCore
