#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectNegateVideo.h"

namespace Orvane::PhotoCore {

/// The negative. Reflects "Mode".
class GLIMMORAPHOTOCORE_EXPORT NegateVideoSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectNegateVideo, NegateVideoSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectNegateVideo, NegateVideoSettings>;

public:
    NegateVideoSettings(const NegateVideoSettings& other);
    NegateVideoSettings& operator=(const NegateVideoSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit NegateVideoSettings(const Proc::SettingsEffectNegateVideo& settings = Proc::SettingsEffectNegateVideo());
    ~NegateVideoSettings() override;
};

} // namespace Orvane::PhotoCore
