#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"

namespace Orvane::PhotoCore {

/// Automatic colour balance. Reflects "WhiteBalance", "LightBalance", "Exposure".
class GLIMMORAPHOTOCORE_EXPORT ColorBalanceAutoSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorBalanceAuto, ColorBalanceAutoSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorBalanceAuto, ColorBalanceAutoSettings>;

public:
    ColorBalanceAutoSettings(const ColorBalanceAutoSettings& other);
    ColorBalanceAutoSettings& operator=(const ColorBalanceAutoSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorBalanceAutoSettings(
        const Proc::SettingsEffectColorBalanceAuto& settings = Proc::SettingsEffectColorBalanceAuto());
    ~ColorBalanceAutoSettings() override;

    /// The parameters' own test: whether the effect would change nothing.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
