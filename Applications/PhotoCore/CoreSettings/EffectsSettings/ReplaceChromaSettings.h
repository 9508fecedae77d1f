#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"

namespace Orvane::PhotoCore {

/// The chroma replacement. Reflects its twelve parameters by name; a new one
/// replaces with white and takes black as the base colour.
class GLIMMORAPHOTOCORE_EXPORT ReplaceChromaSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectReplaceChroma, ReplaceChromaSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectReplaceChroma, ReplaceChromaSettings>;

public:
    ReplaceChromaSettings(const ReplaceChromaSettings& other);
    ReplaceChromaSettings& operator=(const ReplaceChromaSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ReplaceChromaSettings(const Proc::SettingsEffectReplaceChroma& settings =
                                       Proc::SettingsEffectReplaceChroma(Proc::Color::White(0), Proc::Color::Black(0)));
    ~ReplaceChromaSettings() override;
};

} // namespace Orvane::PhotoCore
