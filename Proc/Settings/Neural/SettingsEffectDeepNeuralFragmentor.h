#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"
#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the fragment-wise neural processing: the model geometry and
/// the fragment overlaps and margins over one shared neural part. The
/// comparison is that of the model geometry (geometry, then neural part); the
/// fragment fields take no part.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepNeuralFragmentor
    : public SettingsImpl<SettingsEffectDeepNeuralFragmentor, BaseSettingsDeepNeuralModel,
                          BaseSettingsEffectDeepNeuralProcessor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_NEURAL_FRAGMENTOR"};

    SettingsEffectDeepNeuralFragmentor();
    /// The model geometry as BaseSettingsDeepNeuralModel(width, height,
    /// channels) builds it, the fragment fields from the rest; the neural part
    /// takes its defaults.
    SettingsEffectDeepNeuralFragmentor(int width, int height, int channels, int overlapX, int overlapY,
                                       const CropInfo& cropInfo);
    SettingsEffectDeepNeuralFragmentor(const SettingsEffectDeepNeuralFragmentor& other);
    ~SettingsEffectDeepNeuralFragmentor() override;
    SettingsEffectDeepNeuralFragmentor& operator=(const SettingsEffectDeepNeuralFragmentor& other);
};

} // namespace Orvane::Proc
