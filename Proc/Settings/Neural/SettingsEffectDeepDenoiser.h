#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the neural denoising: those of the neural processor.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepDenoiser
    : public SettingsImpl<SettingsEffectDeepDenoiser, SettingsEffectDeepNeuralProcessor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_DENOISER"};

    SettingsEffectDeepDenoiser();
    /// Copies the neural part and the processor fields of the argument.
    explicit SettingsEffectDeepDenoiser(const SettingsEffectDeepNeuralProcessor& other);
    SettingsEffectDeepDenoiser(const SettingsEffectDeepDenoiser& other);
    ~SettingsEffectDeepDenoiser() override;
    SettingsEffectDeepDenoiser& operator=(const SettingsEffectDeepDenoiser& other);
};

} // namespace Orvane::Proc
