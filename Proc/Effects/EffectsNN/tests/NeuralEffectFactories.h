#pragma once

#include "Proc/Effects/EffectsNN/tests/RecordingEffectFactory.h"
#include "Proc/Neural/DeepNeuralFactory.h"

#include "CoreRegistry/RegistryCoreFactories.h"

namespace Orvane::Proc::Testing {

/// The core factories as the program assembles them, for the neural effects:
/// the system's effect factory over the framework's (the effect modules
/// loaded by name from the test program's folder), seen through a recording
/// factory, and a model factory over the build-time test models.
class NeuralEffectFactories : public Core::RegistryCoreFactories
{
public:
    NeuralEffectFactories();
    ~NeuralEffectFactories() override;

    const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const override;
    ioPath GetLibrariesPath() const override;
    IDeepNeuralFactory* GetNeuralFactory() const override;

    RecordingEffectFactory::Journal& Journal() const { return m_recorder->GetJournal(); }

private:
    mutable DeepNeuralFactory m_models;
    boost::intrusive_ptr<RecordingEffectFactory> m_recorder;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
};

} // namespace Orvane::Proc::Testing
