#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"

namespace Orvane::PhotoCore {

/// The background removal, any number of inputs; the core applies it itself.
/// Reflects "Smooth", "Morph", "AdaptValue", "PositionX", "PositionY",
/// "ScaleX" and "ScaleY".
class GLIMMORAPHOTOCORE_EXPORT RemoveBackgroundSettings final
    : public EffectSettingsVarInputReflection<Proc::SettingsEffectRemoveBackground, RemoveBackgroundSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectRemoveBackground, RemoveBackgroundSettings>;

public:
    RemoveBackgroundSettings(const RemoveBackgroundSettings& other);
    RemoveBackgroundSettings& operator=(const RemoveBackgroundSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit RemoveBackgroundSettings(
        const Proc::SettingsEffectRemoveBackground& settings = Proc::SettingsEffectRemoveBackground());
    ~RemoveBackgroundSettings() override;
};

} // namespace Orvane::PhotoCore
