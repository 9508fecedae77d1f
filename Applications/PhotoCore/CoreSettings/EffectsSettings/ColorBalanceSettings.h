#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectColorBalance.h"

namespace Orvane::PhotoCore {

/// The colour balance of the processing framework.
class GLIMMORAPHOTOCORE_EXPORT ColorBalanceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorBalance, ColorBalanceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorBalance, ColorBalanceSettings>;

public:
    ColorBalanceSettings(const ColorBalanceSettings& other);
    ColorBalanceSettings& operator=(const ColorBalanceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorBalanceSettings(
        const Proc::SettingsEffectColorBalance& settings = Proc::SettingsEffectColorBalance());
    ~ColorBalanceSettings() override;

    /// The parameters' own test: whether the effect would change nothing.
    bool IsEmpty() const override;
};

} // namespace Orvane::PhotoCore
