#pragma once

#include "Proc/Effects/EffectsNN/tests/RecordingEffectFactory.h"
#include "Proc/Neural/DeepNeuralFactory.h"

#include "CoreRegistry/RegistryCoreFactories.h"
#include "ProcBridge/ICoreFactories.h"

namespace Orvane::Proc::Testing {

/// The core factories as the program assembles them, for the neural effects:
/// the system's effect factory over the framework's (the effect modules
/// loaded by name from the test program's folder), seen through a recording
/// factory, and a model factory over the build-time test models.
class NeuralEffectFactories : public ICoreFactories
{
public:
    NeuralEffectFactories();
    ~NeuralEffectFactories() override;

    const boost::intrusive_ptr<ICodecFactory>& GetCodecFactory() const override;
    const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const override;
    const boost::intrusive_ptr<const IFactoryDataVideo>& GetDataVideoFFFactory() const override;
    const boost::intrusive_ptr<IFilterFactory>& GetFilterFactory() const override;
    ioPath GetLibrariesPath() const override;
    IDeepNeuralFactory* GetNeuralFactory() const override;
    const boost::intrusive_ptr<IStreamReaderFactory>& GetStreamReaderFactory() const override;

    RecordingEffectFactory::Journal& Journal() const { return m_recorder->GetJournal(); }

private:
    Core::RegistryCoreFactories m_framework;
    mutable DeepNeuralFactory m_models;
    boost::intrusive_ptr<RecordingEffectFactory> m_recorder;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
};

} // namespace Orvane::Proc::Testing
