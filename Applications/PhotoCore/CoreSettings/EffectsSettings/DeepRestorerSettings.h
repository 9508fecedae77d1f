#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"

namespace Orvane::PhotoCore {

/// The neural old-photo restoration. Its meta class is empty, so of its
/// parameters nothing is stored: a wrapper read back keeps the parameters it
/// had. Equal when the neural models are.
class GLIMMORAPHOTOCORE_EXPORT DeepRestorerSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDeepRestorer, DeepRestorerSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDeepRestorer, DeepRestorerSettings>;

public:
    DeepRestorerSettings(const DeepRestorerSettings& other);
    DeepRestorerSettings& operator=(const DeepRestorerSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DeepRestorerSettings(
        const Proc::SettingsEffectDeepRestorer& settings = Proc::SettingsEffectDeepRestorer());
    ~DeepRestorerSettings() override;
};

} // namespace Orvane::PhotoCore
