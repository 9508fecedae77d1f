#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"

namespace Orvane::PhotoCore {

/// The balance of shadows, highlights and exposure. Reflects "Shadows", "Highlights", "Exposure", "AutoContrast".
class GLIMMORAPHOTOCORE_EXPORT BalanceLumaSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBalanceLuma, BalanceLumaSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBalanceLuma, BalanceLumaSettings>;

public:
    BalanceLumaSettings(const BalanceLumaSettings& other);
    BalanceLumaSettings& operator=(const BalanceLumaSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BalanceLumaSettings(const Proc::SettingsEffectBalanceLuma& settings = Proc::SettingsEffectBalanceLuma());
    ~BalanceLumaSettings() override;

    /// The parameters' own test: whether the effect would change nothing.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
