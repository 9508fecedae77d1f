#include "Platform/Processing/tests/EffectModules/support/ModuleCoreFactories.h"

#include "CoreRegistry/CoreRegistry.h"
#include "Platform/Processing/tests/EffectModules/support/ModuleEffectFactory.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IFilterFactory.h"
#include "ProcBridge/IStreamReaderFactory.h"

namespace Orvane::Testing {

ModuleCoreFactories::ModuleCoreFactories(const std::vector<std::string>& modules)
{
    Core::CoreRegistry& core = Core::CoreRegistry::Instance();
    m_codecFactory = core.GetCodecFactory();
    m_dataVideoFactory = core.GetDataVideoFFFactory();
    m_filterFactory = core.GetFilterFactory();
    m_streamReaderFactory = core.GetStreamReaderFactory();
    boost::intrusive_ptr<ModuleEffectFactory> effects(new ModuleEffectFactory(core.GetEffectFactory()));
    effects->LoadModules(modules, this);
    m_effectFactory = effects;
}

ModuleCoreFactories::~ModuleCoreFactories() = default;

const boost::intrusive_ptr<Proc::ICodecFactory>& ModuleCoreFactories::GetCodecFactory() const
{
    return m_codecFactory;
}

const boost::intrusive_ptr<Proc::IEffectFactory>& ModuleCoreFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& ModuleCoreFactories::GetDataVideoFFFactory() const
{
    return m_dataVideoFactory;
}

const boost::intrusive_ptr<Proc::IFilterFactory>& ModuleCoreFactories::GetFilterFactory() const
{
    return m_filterFactory;
}

ioPath ModuleCoreFactories::GetLibrariesPath() const
{
    return ioPath();
}

Proc::IDeepNeuralFactory* ModuleCoreFactories::GetNeuralFactory() const
{
    return nullptr;
}

const boost::intrusive_ptr<Proc::IStreamReaderFactory>& ModuleCoreFactories::GetStreamReaderFactory() const
{
    return m_streamReaderFactory;
}

} // namespace Orvane::Testing
