#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"

namespace Orvane::PhotoCore {

/// The two-colour threshold. Reflects "Threshold", "Black", "White".
class GLIMMORAPHOTOCORE_EXPORT BlackWhiteSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBlackWhite, BlackWhiteSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlackWhite, BlackWhiteSettings>;

public:
    BlackWhiteSettings(const BlackWhiteSettings& other);
    BlackWhiteSettings& operator=(const BlackWhiteSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlackWhiteSettings(const Proc::SettingsEffectBlackWhite& settings = Proc::SettingsEffectBlackWhite());
    ~BlackWhiteSettings() override;
};

} // namespace Orvane::PhotoCore
