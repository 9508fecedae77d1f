#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectDenoiseDCT.h"

namespace Orvane::PhotoCore {

/// The DCT denoise. Reflects "BlockSizeBits", "OverlapSize", "Sigma".
class GLIMMORAPHOTOCORE_EXPORT DenoiseDCTSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDenoiseDCT, DenoiseDCTSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDenoiseDCT, DenoiseDCTSettings>;

public:
    DenoiseDCTSettings(const DenoiseDCTSettings& other);
    DenoiseDCTSettings& operator=(const DenoiseDCTSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DenoiseDCTSettings(const Proc::SettingsEffectDenoiseDCT& settings = Proc::SettingsEffectDenoiseDCT());
    ~DenoiseDCTSettings() override;
};

} // namespace Orvane::PhotoCore
