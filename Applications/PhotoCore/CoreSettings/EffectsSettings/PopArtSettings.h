#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectPopArt.h"

namespace Orvane::PhotoCore {

/// The pop-art grid. Reflects its nine parameters by name.
class GLIMMORAPHOTOCORE_EXPORT PopArtSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectPopArt, PopArtSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectPopArt, PopArtSettings>;

public:
    PopArtSettings(const PopArtSettings& other);
    PopArtSettings& operator=(const PopArtSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit PopArtSettings(const Proc::SettingsEffectPopArt& settings = Proc::SettingsEffectPopArt());
    ~PopArtSettings() override;
};

} // namespace Orvane::PhotoCore
