#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectEmboss.h"

namespace Orvane::PhotoCore {

/// The emboss. Reflects "X", "Y", "Colored".
class GLIMMORAPHOTOCORE_EXPORT EmbossSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectEmboss, EmbossSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectEmboss, EmbossSettings>;

public:
    EmbossSettings(const EmbossSettings& other);
    EmbossSettings& operator=(const EmbossSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit EmbossSettings(const Proc::SettingsEffectEmboss& settings = Proc::SettingsEffectEmboss());
    ~EmbossSettings() override;
};

} // namespace Orvane::PhotoCore
