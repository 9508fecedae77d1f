#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectFlip.h"

namespace Orvane::PhotoCore {

/// Mirroring. Reflects "VerticalFlip", "HorizontalFlip". Flips are additive:
/// two equal mirrorings cancel, different ones add up.
class GLIMMORAPHOTOCORE_EXPORT FlipSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectFlip, FlipSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectFlip, FlipSettings>;

public:
    FlipSettings(const FlipSettings& other);
    FlipSettings& operator=(const FlipSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit FlipSettings(const Proc::SettingsEffectFlip& settings = Proc::SettingsEffectFlip());
    ~FlipSettings() override;

    bool IsAdditive() const override;
    /// Each flag becomes the exclusive or of the two.
    void Add(const FlipSettings& other) override;
};

} // namespace Orvane::PhotoCore
