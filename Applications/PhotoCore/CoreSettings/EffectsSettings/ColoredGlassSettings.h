#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"

namespace Orvane::PhotoCore {

/// The coloured glass. Reflects "Color" (the packed colour) and "Alpha"; it
/// runs even with alpha 0.
class GLIMMORAPHOTOCORE_EXPORT ColoredGlassSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectColoredGlass, ColoredGlassSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectColoredGlass, ColoredGlassSettings>;

public:
    ColoredGlassSettings(const ColoredGlassSettings& other);
    ColoredGlassSettings& operator=(const ColoredGlassSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit ColoredGlassSettings(
        const Proc::SettingsEffectColoredGlass& settings = Proc::SettingsEffectColoredGlass());
    ~ColoredGlassSettings() override;
};

} // namespace Orvane::PhotoCore
