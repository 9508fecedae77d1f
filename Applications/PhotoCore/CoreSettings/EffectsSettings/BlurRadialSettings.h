#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"

namespace Orvane::PhotoCore {

/// The radial blur. Its mode and trace are not reflected: they are neither stored
/// nor reachable by name, and reading keeps what the parameters hold. Reflects "X", "Y", "Strength", "Angle".
class GLIMMORAPHOTOCORE_EXPORT BlurRadialSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBlurRadial, BlurRadialSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlurRadial, BlurRadialSettings>;

public:
    BlurRadialSettings(const BlurRadialSettings& other);
    BlurRadialSettings& operator=(const BlurRadialSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlurRadialSettings(const Proc::SettingsEffectBlurRadial& settings = Proc::SettingsEffectBlurRadial());
    ~BlurRadialSettings() override;
};

} // namespace Orvane::PhotoCore
