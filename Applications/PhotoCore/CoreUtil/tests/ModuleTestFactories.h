#pragma once

#include "CoreRegistry/RegistryCoreFactories.h"
#include "ProcBridge/ICoreFactories.h"


namespace Orvane::Proc::Testing {

/// The core factories as the program assembles them: the framework's
/// factories, with the system's effect factory (PhotoEffectFactory::Create)
/// over the framework's one. The effect modules are loaded by name from the
/// folder of the test program, where the build puts them.
class ModuleTestFactories : public ICoreFactories
{
public:
    ModuleTestFactories();
    ~ModuleTestFactories() override;

    const boost::intrusive_ptr<ICodecFactory>& GetCodecFactory() const override;
    const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const override;
    const boost::intrusive_ptr<const IFactoryDataVideo>& GetDataVideoFFFactory() const override;
    const boost::intrusive_ptr<IFilterFactory>& GetFilterFactory() const override;
    ioPath GetLibrariesPath() const override;
    IDeepNeuralFactory* GetNeuralFactory() const override;
    const boost::intrusive_ptr<IStreamReaderFactory>& GetStreamReaderFactory() const override;

    /// The folder the modules are loaded from: the test program's own.
    static ioPath GetModuleFolder();

private:
    Core::RegistryCoreFactories m_framework;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
};

} // namespace Orvane::Proc::Testing
