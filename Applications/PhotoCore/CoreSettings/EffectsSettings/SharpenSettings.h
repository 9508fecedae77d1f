#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectSharpen.h"

namespace Orvane::PhotoCore {

/// The sharpening. Reflects "Level".
class GLIMMORAPHOTOCORE_EXPORT SharpenSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectSharpen, SharpenSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectSharpen, SharpenSettings>;

public:
    SharpenSettings(const SharpenSettings& other);
    SharpenSettings& operator=(const SharpenSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit SharpenSettings(const Proc::SettingsEffectSharpen& settings = Proc::SettingsEffectSharpen());
    ~SharpenSettings() override;
};

} // namespace Orvane::PhotoCore
