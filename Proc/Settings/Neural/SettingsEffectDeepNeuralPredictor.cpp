#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"

#include "ProcBridge/IDataVideo.h"

#include <utility>

namespace Orvane::Proc {

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor() = default;

// The neural part is a virtual base, built by this most derived class: the
// constructors that copy from another object name it, or the model id and
// flags would silently take their defaults.
SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(const BaseSettingsDeepNeuralModel& model)
    : BaseSettingsNeural(model), SettingsImpl(model)
{
}

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(int width, int height, int channels)
    : BaseSettingsNeural(), SettingsImpl(width, height, channels)
{
}

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(const SettingsEffectDeepNeuralPredictor& other)
    : BaseSettingsNeural(other), SettingsImpl(other), m_result(other.m_result), m_layerIndices(other.m_layerIndices)
{
}

SettingsEffectDeepNeuralPredictor::~SettingsEffectDeepNeuralPredictor() = default;

SettingsEffectDeepNeuralPredictor&
SettingsEffectDeepNeuralPredictor::operator=(const SettingsEffectDeepNeuralPredictor& other)
{
    BaseSettingsDeepNeuralModel::operator=(other);
    m_result = other.m_result;
    m_layerIndices = other.m_layerIndices;
    return *this;
}

const boost::intrusive_ptr<IDataVideo>& SettingsEffectDeepNeuralPredictor::GetResult() const
{
    return m_result;
}

void SettingsEffectDeepNeuralPredictor::SetResult(boost::intrusive_ptr<IDataVideo> result)
{
    m_result = std::move(result);
}

void SettingsEffectDeepNeuralPredictor::SetLayerIndices(const std::vector<uint64_t>& indices)
{
    m_layerIndices = indices;
}

} // namespace Orvane::Proc
