#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectFlip.h"

namespace Orvane::PhotoCore {

/// The mirroring. Reflects "VerticalFlip" and "HorizontalFlip". Flips fold
/// into each other: adding one flip to another mirrors again, so two equal
/// flips cancel and different ones combine.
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
    /// Each flag becomes the exclusive or of the two; the other flip, the
    /// implementation name and the helper settings stay.
    void Add(const FlipSettings& other) override;
};

} // namespace Orvane::PhotoCore
