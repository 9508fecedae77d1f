#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"

namespace Orvane::PhotoCore {

/// The implode distortion. Reflects "Strength" and "Mode". Never empty, also at
/// strength 0: the effect runs whatever its parameters.
class GLIMMORAPHOTOCORE_EXPORT ImplodeSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectImplode, ImplodeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectImplode, ImplodeSettings>;

public:
    ImplodeSettings(const ImplodeSettings& other);
    ImplodeSettings& operator=(const ImplodeSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ImplodeSettings(const Proc::SettingsEffectImplode& settings = Proc::SettingsEffectImplode());
    ~ImplodeSettings() override;
};

} // namespace Orvane::PhotoCore
