#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"

namespace Orvane::PhotoCore {

/// The charcoal drawing. Reflects "Radius", "Sigma".
class GLIMMORAPHOTOCORE_EXPORT CharcoalSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectCharcoal, CharcoalSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectCharcoal, CharcoalSettings>;

public:
    CharcoalSettings(const CharcoalSettings& other);
    CharcoalSettings& operator=(const CharcoalSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit CharcoalSettings(const Proc::SettingsEffectCharcoal& settings = Proc::SettingsEffectCharcoal());
    ~CharcoalSettings() override;
};

} // namespace Orvane::PhotoCore
