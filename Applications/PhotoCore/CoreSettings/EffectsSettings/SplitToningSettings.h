#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"

namespace Orvane::PhotoCore {

/// The split toning. Reflects "ColorFirst" and "ColorSecond".
class GLIMMORAPHOTOCORE_EXPORT SplitToningSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectSplitToning, SplitToningSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSplitToning, SplitToningSettings>;

public:
    SplitToningSettings(const SplitToningSettings& other);
    SplitToningSettings& operator=(const SplitToningSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SplitToningSettings(const Proc::SettingsEffectSplitToning& settings = Proc::SettingsEffectSplitToning());
    ~SplitToningSettings() override;
};

} // namespace Orvane::PhotoCore
