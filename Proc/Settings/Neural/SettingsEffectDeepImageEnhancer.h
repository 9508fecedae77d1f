#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the neural image enhancement: the neural part only.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepImageEnhancer
    : public SettingsImpl<SettingsEffectDeepImageEnhancer, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_IMAGE_ENHANCER"};

    SettingsEffectDeepImageEnhancer();
    /// Copies the neural part of the argument, the only part the two share.
    explicit SettingsEffectDeepImageEnhancer(const SettingsEffectDeepNeuralProcessor& other);
    SettingsEffectDeepImageEnhancer(const SettingsEffectDeepImageEnhancer& other);
    ~SettingsEffectDeepImageEnhancer() override;
    SettingsEffectDeepImageEnhancer& operator=(const SettingsEffectDeepImageEnhancer& other);
};

} // namespace Orvane::Proc
