#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"

namespace Orvane::PhotoCore {

/// The neural automatic retouch. It reflects nothing, so none of its values is stored: a wrapper read back keeps
/// the parameters it had. Equal
/// when the neural models are, whatever the faces.
class GLIMMORAPHOTOCORE_EXPORT DeepAutoRetoucherSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepAutoRetoucher, DeepAutoRetoucherSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepAutoRetoucher, DeepAutoRetoucherSettings>;

public:
    DeepAutoRetoucherSettings(const DeepAutoRetoucherSettings& other);
    DeepAutoRetoucherSettings& operator=(const DeepAutoRetoucherSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepAutoRetoucherSettings(
        const Proc::SettingsEffectDeepAutoRetoucher& settings = Proc::SettingsEffectDeepAutoRetoucher());
    ~DeepAutoRetoucherSettings() override;
};

} // namespace Orvane::PhotoCore
