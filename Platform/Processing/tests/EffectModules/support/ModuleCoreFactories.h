#pragma once

#include "ProcBridge/ICoreFactories.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Testing {

/// Core factories for tests of code that reaches effect modules: the
/// framework's factories, with an effect factory that also serves the effects
/// of the modules named (by default the effect-IO modules).
class ModuleCoreFactories final : public Proc::ICoreFactories
{
public:
    explicit ModuleCoreFactories(const std::vector<std::string>& modules = {"EffectsGlimmoraOpenCV",
                                                                            "EffectsGlimmoraRAW"});
    ~ModuleCoreFactories() override;

    const boost::intrusive_ptr<Proc::ICodecFactory>& GetCodecFactory() const override;
    const boost::intrusive_ptr<Proc::IEffectFactory>& GetEffectFactory() const override;
    const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& GetDataVideoFFFactory() const override;
    const boost::intrusive_ptr<Proc::IFilterFactory>& GetFilterFactory() const override;
    ioPath GetLibrariesPath() const override;
    Proc::IDeepNeuralFactory* GetNeuralFactory() const override;
    const boost::intrusive_ptr<Proc::IStreamReaderFactory>& GetStreamReaderFactory() const override;

private:
    boost::intrusive_ptr<Proc::ICodecFactory> m_codecFactory;
    boost::intrusive_ptr<Proc::IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> m_dataVideoFactory;
    boost::intrusive_ptr<Proc::IFilterFactory> m_filterFactory;
    boost::intrusive_ptr<Proc::IStreamReaderFactory> m_streamReaderFactory;
};

} // namespace Orvane::Testing
