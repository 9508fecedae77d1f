#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the neural enhancement: those of the neural processor.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepEnhancer
    : public SettingsImpl<SettingsEffectDeepEnhancer, SettingsEffectDeepNeuralProcessor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_ENHANCER"};

    SettingsEffectDeepEnhancer();
    /// Copies the neural part and the processor fields of the argument.
    explicit SettingsEffectDeepEnhancer(const SettingsEffectDeepNeuralProcessor& other);
    SettingsEffectDeepEnhancer(const SettingsEffectDeepEnhancer& other);
    ~SettingsEffectDeepEnhancer() override;
    SettingsEffectDeepEnhancer& operator=(const SettingsEffectDeepEnhancer& other);
};

} // namespace Orvane::Proc
