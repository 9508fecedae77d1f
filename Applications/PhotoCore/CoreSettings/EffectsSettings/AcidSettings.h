#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectAcid.h"

namespace Orvane::PhotoCore {

/// The acid look. Reflects "Radius", "Sigma".
class GLIMMORAPHOTOCORE_EXPORT AcidSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectAcid, AcidSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectAcid, AcidSettings>;

public:
    AcidSettings(const AcidSettings& other);
    AcidSettings& operator=(const AcidSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit AcidSettings(const Proc::SettingsEffectAcid& settings = Proc::SettingsEffectAcid());
    ~AcidSettings() override;
};

} // namespace Orvane::PhotoCore
