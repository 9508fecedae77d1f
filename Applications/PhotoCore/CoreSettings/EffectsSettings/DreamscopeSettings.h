#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectDreamscope.h"

namespace Orvane::PhotoCore {

/// The dream-style effect. Reflects "ModelName" (text), "WorkingSize",
/// "Model64Bit" and its three denoise values; the model file suffix is neither
/// reflected nor stored, so reading keeps it.
class GLIMMORAPHOTOCORE_EXPORT DreamscopeSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDreamscope, DreamscopeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDreamscope, DreamscopeSettings>;

public:
    DreamscopeSettings(const DreamscopeSettings& other);
    DreamscopeSettings& operator=(const DreamscopeSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DreamscopeSettings(const Proc::SettingsEffectDreamscope& settings = Proc::SettingsEffectDreamscope());
    ~DreamscopeSettings() override;
};

} // namespace Orvane::PhotoCore
