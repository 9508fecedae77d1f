#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectBlur.h"

namespace Orvane::PhotoCore {

/// The blur of the processing framework; made by class id it holds algorithm 1,
/// the Gaussian.
class GLIMMORAPHOTOCORE_EXPORT BlurSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectBlur, BlurSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlur, BlurSettings>;

public:
    BlurSettings(const BlurSettings& other);
    BlurSettings& operator=(const BlurSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlurSettings(const Proc::SettingsEffectBlur& settings = Proc::SettingsEffectBlur());
    ~BlurSettings() override;
};

} // namespace Orvane::PhotoCore
