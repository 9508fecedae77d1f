#pragma once

#include "SettingsGlimmoraExport.h"

#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the neural enhancement: those of the neural processor.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepEnhancer : public SettingsEffectDeepNeuralProcessor
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_ENHANCER"};

    SettingsEffectDeepEnhancer();
    /// Copies the neural part and the processor fields of the argument.
    explicit SettingsEffectDeepEnhancer(const SettingsEffectDeepNeuralProcessor& other);
    SettingsEffectDeepEnhancer(const SettingsEffectDeepEnhancer& other);
    ~SettingsEffectDeepEnhancer() override;
    SettingsEffectDeepEnhancer& operator=(const SettingsEffectDeepEnhancer& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;
};

} // namespace Orvane::Proc
