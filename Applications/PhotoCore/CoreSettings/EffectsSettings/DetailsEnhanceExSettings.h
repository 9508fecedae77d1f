#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhanceEx.h"

namespace Orvane::PhotoCore {

/// The extended detail enhancement, with a fractional strength. Reflects
/// "Strength"; it runs even at strength 0.
class GLIMMORAPHOTOCORE_EXPORT DetailsEnhanceExSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDetailsEnhanceEx, DetailsEnhanceExSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDetailsEnhanceEx, DetailsEnhanceExSettings>;

public:
    DetailsEnhanceExSettings(const DetailsEnhanceExSettings& other);
    DetailsEnhanceExSettings& operator=(const DetailsEnhanceExSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DetailsEnhanceExSettings(
        const Proc::SettingsEffectDetailsEnhanceEx& settings = Proc::SettingsEffectDetailsEnhanceEx());
    ~DetailsEnhanceExSettings() override;
};

} // namespace Orvane::PhotoCore
