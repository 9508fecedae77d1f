#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

namespace Orvane::PhotoCore {

/// The shape mask. Reflects its twelve parameters by name; the tilt-shift and
/// vignette settings store their alpha masks through this meta class.
class GLIMMORAPHOTOCORE_EXPORT ShapeMaskSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectShapeMask, ShapeMaskSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectShapeMask, ShapeMaskSettings>;

public:
    ShapeMaskSettings(const ShapeMaskSettings& other);
    ShapeMaskSettings& operator=(const ShapeMaskSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ShapeMaskSettings(const Proc::SettingsEffectShapeMask& settings = Proc::SettingsEffectShapeMask());
    ~ShapeMaskSettings() override;
};

} // namespace Orvane::PhotoCore
