#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectHalfTone.h"

namespace Orvane::PhotoCore {

/// The halftone screen. Reflects "BackGroundColor", "DotColor", "ColourSize",
/// "DotSize", "Threshold" and "Angle".
class GLIMMORAPHOTOCORE_EXPORT HalfToneSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectHalfTone, HalfToneSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectHalfTone, HalfToneSettings>;

public:
    HalfToneSettings(const HalfToneSettings& other);
    HalfToneSettings& operator=(const HalfToneSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit HalfToneSettings(const Proc::SettingsEffectHalfTone& settings = Proc::SettingsEffectHalfTone());
    ~HalfToneSettings() override;
};

} // namespace Orvane::PhotoCore
