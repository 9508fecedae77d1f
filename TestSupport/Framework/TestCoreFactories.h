#pragma once

#include "CoreRegistry/RegistryCoreFactories.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// The framework's core factories for tests, with the parts a program
/// assembles on its own set by the test: the effect factory (the framework's
/// until another is set, often one that wraps it), the neural model factory
/// and the folder of the model files (none until set). Set the parts before
/// the object is handed out; afterwards it only reads, like the program's.
/// @code
/// Testing::TestCoreFactories factories;
/// factories.SetEffectFactory(new RecordingEffectFactory(factories.GetFrameworkEffectFactory()));
/// factories.SetNeuralFactory(&models, modelsFolder);
/// @endcode
class TestCoreFactories : public Core::RegistryCoreFactories
{
public:
    TestCoreFactories();
    ~TestCoreFactories() override;

    /// The framework's own effect factory, whichever one is set.
    const boost::intrusive_ptr<Proc::IEffectFactory>& GetFrameworkEffectFactory() const;
    void SetEffectFactory(const boost::intrusive_ptr<Proc::IEffectFactory>& factory);
    /// `factory` is not owned and must outlive this object.
    void SetNeuralFactory(Proc::IDeepNeuralFactory* factory, const ioPath& librariesPath);

    const boost::intrusive_ptr<Proc::IEffectFactory>& GetEffectFactory() const override;
    ioPath GetLibrariesPath() const override;
    Proc::IDeepNeuralFactory* GetNeuralFactory() const override;

private:
    boost::intrusive_ptr<Proc::IEffectFactory> m_effectFactory;
    Proc::IDeepNeuralFactory* m_neuralFactory = nullptr;
    ioPath m_librariesPath;
};

} // namespace Orvane::Testing
