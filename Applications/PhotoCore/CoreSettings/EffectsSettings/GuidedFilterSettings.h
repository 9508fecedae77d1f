#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"

namespace Orvane::PhotoCore {

/// The guided filter. Reflects "Radius", "Depth", "Epsilon". No stored list
/// names it, so it cannot be made by class id; its meta class serves the
/// parameters by name.
class GLIMMORAPHOTOCORE_EXPORT GuidedFilterSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectGuidedFilter, GuidedFilterSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectGuidedFilter, GuidedFilterSettings>;

public:
    GuidedFilterSettings(const GuidedFilterSettings& other);
    GuidedFilterSettings& operator=(const GuidedFilterSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit GuidedFilterSettings(
        const Proc::SettingsEffectGuidedFilter& settings = Proc::SettingsEffectGuidedFilter());
    ~GuidedFilterSettings() override;
};

} // namespace Orvane::PhotoCore
