#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectColorChannelMixer.h"

namespace Orvane::PhotoCore {

/// The channel mixer: sixteen weights, output channel first.
class GLIMMORAPHOTOCORE_EXPORT ColorChannelMixerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorChannelMixer, ColorChannelMixerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorChannelMixer, ColorChannelMixerSettings>;

public:
    ColorChannelMixerSettings(const ColorChannelMixerSettings& other);
    ColorChannelMixerSettings& operator=(const ColorChannelMixerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorChannelMixerSettings(
        const Proc::SettingsEffectColorChannelMixer& settings = Proc::SettingsEffectColorChannelMixer());
    ~ColorChannelMixerSettings() override;
};

} // namespace Orvane::PhotoCore
