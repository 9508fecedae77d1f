#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the neural luma upscaling: those of the neural processor.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepLumaUpscaler
    : public SettingsImpl<SettingsEffectDeepLumaUpscaler, SettingsEffectDeepNeuralProcessor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_LUMA_UPSCALER"};

    SettingsEffectDeepLumaUpscaler();
    /// Copies the neural part and the processor fields of the argument.
    explicit SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepNeuralProcessor& other);
    SettingsEffectDeepLumaUpscaler(const SettingsEffectDeepLumaUpscaler& other);
    ~SettingsEffectDeepLumaUpscaler() override;
    SettingsEffectDeepLumaUpscaler& operator=(const SettingsEffectDeepLumaUpscaler& other);
};

} // namespace Orvane::Proc
