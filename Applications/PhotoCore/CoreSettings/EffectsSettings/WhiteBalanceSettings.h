#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"

namespace Orvane::PhotoCore {

/// The white balance to a colour. Reflects "Color".
class GLIMMORAPHOTOCORE_EXPORT WhiteBalanceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectWhiteBalance, WhiteBalanceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectWhiteBalance, WhiteBalanceSettings>;

public:
    WhiteBalanceSettings(const WhiteBalanceSettings& other);
    WhiteBalanceSettings& operator=(const WhiteBalanceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit WhiteBalanceSettings(
        const Proc::SettingsEffectWhiteBalance& settings = Proc::SettingsEffectWhiteBalance());
    ~WhiteBalanceSettings() override;
};

} // namespace Orvane::PhotoCore
