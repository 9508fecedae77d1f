#pragma once

#include "Proc/Effects/EffectsNN/tests/RecordingEffectFactory.h"
#include "Proc/Neural/DeepNeuralFactory.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

namespace Orvane::Testing {

/// The core factories as the program assembles them, for the neural effects:
/// the system's effect factory over the modules, seen through a recording
/// factory, and a model factory over the build-time test models.
class NeuralEffectFactories : public ModuleCoreFactories
{
public:
    NeuralEffectFactories();
    ~NeuralEffectFactories() override;

    RecordingEffectFactory::Journal& Journal() const { return m_recorder->GetJournal(); }

private:
    Proc::DeepNeuralFactory m_models;
    boost::intrusive_ptr<RecordingEffectFactory> m_recorder;
};

} // namespace Orvane::Testing
