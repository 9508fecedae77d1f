#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectVignetteFilter.h"

namespace Orvane::PhotoCore {

/// The vignette filter. Reflects "Form", "Smooth", "Aspect", "X0Coord", "Y0Coord",
/// "RInternal", "RExternal" and "Color".
class GLIMMORAPHOTOCORE_EXPORT VignetteFilterSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectVignetteFilter, VignetteFilterSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectVignetteFilter, VignetteFilterSettings>;

public:
    VignetteFilterSettings(const VignetteFilterSettings& other);
    VignetteFilterSettings& operator=(const VignetteFilterSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit VignetteFilterSettings(
        const Proc::SettingsEffectVignetteFilter& settings = Proc::SettingsEffectVignetteFilter());
    ~VignetteFilterSettings() override;
};

} // namespace Orvane::PhotoCore
