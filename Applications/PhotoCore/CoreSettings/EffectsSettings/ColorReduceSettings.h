#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"

namespace Orvane::PhotoCore {

/// The colour reduction. Reflects "Threshold", "ReducedColor".
class GLIMMORAPHOTOCORE_EXPORT ColorReduceSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColorReduce, ColorReduceSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColorReduce, ColorReduceSettings>;

public:
    ColorReduceSettings(const ColorReduceSettings& other);
    ColorReduceSettings& operator=(const ColorReduceSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColorReduceSettings(const Proc::SettingsEffectColorReduce& settings = Proc::SettingsEffectColorReduce());
    ~ColorReduceSettings() override;
};

} // namespace Orvane::PhotoCore
