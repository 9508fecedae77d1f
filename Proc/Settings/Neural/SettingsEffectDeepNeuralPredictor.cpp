#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"

#include "ProcBridge/IDataVideo.h"

#include <utility>

namespace Orvane::Proc {

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor() = default;

// The neural part is a virtual base, built by this most derived class: the
// constructors that copy from another object name it, or the model id and
// flags would silently take their defaults.
SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(const BaseSettingsDeepNeuralModel& model)
    : BaseSettingsNeural(model)
    , BaseSettingsDeepNeuralModel(model)
{
}

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(int width, int height, int channels)
    : BaseSettingsNeural()
    , BaseSettingsDeepNeuralModel(width, height, channels)
{
}

SettingsEffectDeepNeuralPredictor::SettingsEffectDeepNeuralPredictor(const SettingsEffectDeepNeuralPredictor& other)
    : BaseSettingsNeural(other)
    , BaseSettingsDeepNeuralModel(other)
    , m_result(other.m_result)
    , m_layerIndices(other.m_layerIndices)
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

const std::string& SettingsEffectDeepNeuralPredictor::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepNeuralPredictor::Clone() const
{
    return new SettingsEffectDeepNeuralPredictor(*this);
}

bool SettingsEffectDeepNeuralPredictor::IsEqualTo(const Settings& other) const
{
    return BaseSettingsDeepNeuralModel::operator==(dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(other));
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
