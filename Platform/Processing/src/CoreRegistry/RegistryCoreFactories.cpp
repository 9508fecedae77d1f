#include "CoreRegistry/RegistryCoreFactories.h"

#include "CoreRegistry/CoreRegistry.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IFilterFactory.h"
#include "ProcBridge/IStreamReaderFactory.h"

namespace Orvane::Core {

RegistryCoreFactories::RegistryCoreFactories()
    : m_codecFactory(CoreRegistry::Instance().GetCodecFactory()),
      m_effectFactory(CoreRegistry::Instance().GetEffectFactory()),
      m_dataVideoFactory(CoreRegistry::Instance().GetDataVideoFFFactory()),
      m_filterFactory(CoreRegistry::Instance().GetFilterFactory()),
      m_streamReaderFactory(CoreRegistry::Instance().GetStreamReaderFactory())
{
}

RegistryCoreFactories::~RegistryCoreFactories() = default;

const boost::intrusive_ptr<Proc::ICodecFactory>& RegistryCoreFactories::GetCodecFactory() const
{
    return m_codecFactory;
}

const boost::intrusive_ptr<Proc::IEffectFactory>& RegistryCoreFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& RegistryCoreFactories::GetDataVideoFFFactory() const
{
    return m_dataVideoFactory;
}

const boost::intrusive_ptr<Proc::IFilterFactory>& RegistryCoreFactories::GetFilterFactory() const
{
    return m_filterFactory;
}

ioPath RegistryCoreFactories::GetLibrariesPath() const
{
    return ioPath();
}

Proc::IDeepNeuralFactory* RegistryCoreFactories::GetNeuralFactory() const
{
    return nullptr;
}

const boost::intrusive_ptr<Proc::IStreamReaderFactory>& RegistryCoreFactories::GetStreamReaderFactory() const
{
    return m_streamReaderFactory;
}

} // namespace Orvane::Core
