#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"

namespace Orvane::Testing {

NeuralEffectFactories::NeuralEffectFactories() : m_models(ioPath(ORVANE_NN_EFFECT_MODELS))
{
    m_recorder = new RecordingEffectFactory(GetEffectFactory());
    SetEffectFactory(m_recorder);
    SetNeuralFactory(&m_models, ioPath(ORVANE_NN_EFFECT_MODELS));
}

NeuralEffectFactories::~NeuralEffectFactories() = default;

} // namespace Orvane::Testing
