#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"

namespace Orvane::PhotoCore {

/// The overcomplete-wavelet denoise. Reflects "ChromaStrength", "LumaStrength",
/// "Depth".
class GLIMMORAPHOTOCORE_EXPORT DenoiseOvercompleteWaveletSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectDenoiseOvercompleteWavelet,
                                              DenoiseOvercompleteWaveletSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectDenoiseOvercompleteWavelet, DenoiseOvercompleteWaveletSettings>;

public:
    DenoiseOvercompleteWaveletSettings(const DenoiseOvercompleteWaveletSettings& other);
    DenoiseOvercompleteWaveletSettings& operator=(const DenoiseOvercompleteWaveletSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit DenoiseOvercompleteWaveletSettings(const Proc::SettingsEffectDenoiseOvercompleteWavelet& settings =
                                                    Proc::SettingsEffectDenoiseOvercompleteWavelet());
    ~DenoiseOvercompleteWaveletSettings() override;
};

} // namespace Orvane::PhotoCore
