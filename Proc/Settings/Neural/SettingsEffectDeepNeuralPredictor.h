#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// Parameters of the one-shot neural prediction: the model geometry, and the
/// frame the effect produced. The result and the layer list take no part in
/// the comparison (model geometry, then neural part).
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepNeuralPredictor
    : public SettingsImpl<SettingsEffectDeepNeuralPredictor, BaseSettingsDeepNeuralModel>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_NEURAL_PREDICTOR"};

    SettingsEffectDeepNeuralPredictor();
    /// Copies the neural part and the model geometry.
    explicit SettingsEffectDeepNeuralPredictor(const BaseSettingsDeepNeuralModel& model);
    /// The model geometry as BaseSettingsDeepNeuralModel(width, height,
    /// channels) builds it; the neural part takes its defaults.
    SettingsEffectDeepNeuralPredictor(int width, int height, int channels);
    /// Shares the result frame.
    SettingsEffectDeepNeuralPredictor(const SettingsEffectDeepNeuralPredictor& other);
    ~SettingsEffectDeepNeuralPredictor() override;
    SettingsEffectDeepNeuralPredictor& operator=(const SettingsEffectDeepNeuralPredictor& other);

    /// The frame the predictor produced; null before it ran.
    const boost::intrusive_ptr<IDataVideo>& GetResult() const;
    void SetResult(boost::intrusive_ptr<IDataVideo> result);
    /// Carried along; no effect reads it.
    const std::vector<uint64_t>& GetLayerIndices() const { return m_layerIndices; }
    void SetLayerIndices(const std::vector<uint64_t>& indices);

private:
    boost::intrusive_ptr<IDataVideo> m_result;
    std::vector<uint64_t> m_layerIndices;
};

} // namespace Orvane::Proc
