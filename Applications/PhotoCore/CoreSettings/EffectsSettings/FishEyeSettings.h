#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectFishEye.h"

namespace Orvane::PhotoCore {

/// The fish-eye distortion. Reflects "Deviation".
class GLIMMORAPHOTOCORE_EXPORT FishEyeSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectFishEye, FishEyeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectFishEye, FishEyeSettings>;

public:
    FishEyeSettings(const FishEyeSettings& other);
    FishEyeSettings& operator=(const FishEyeSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit FishEyeSettings(const Proc::SettingsEffectFishEye& settings = Proc::SettingsEffectFishEye());
    ~FishEyeSettings() override;
};

} // namespace Orvane::PhotoCore
