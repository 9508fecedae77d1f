#include "Applications/PhotoCore/CoreUtil/tests/ModuleTestFactories.h"

#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "ModuleLoader/ModuleLoader.h"
#include "XylDyLib/SysPaths.h"

namespace Orvane::Proc::Testing {

ModuleTestFactories::ModuleTestFactories()
{
    Core::ModuleLoader::Instance().SetPluginsPath(GetModuleFolder());
    m_effectFactory = PhotoEffectFactory::Create(m_framework.GetEffectFactory(), this);
}

ModuleTestFactories::~ModuleTestFactories() = default;

ioPath ModuleTestFactories::GetModuleFolder()
{
    return Core::GetLibraryPath(Core::SYS_PATH_EXECUTABLE);
}

const boost::intrusive_ptr<ICodecFactory>& ModuleTestFactories::GetCodecFactory() const
{
    return m_framework.GetCodecFactory();
}

const boost::intrusive_ptr<IEffectFactory>& ModuleTestFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

const boost::intrusive_ptr<const IFactoryDataVideo>& ModuleTestFactories::GetDataVideoFFFactory() const
{
    return m_framework.GetDataVideoFFFactory();
}

const boost::intrusive_ptr<IFilterFactory>& ModuleTestFactories::GetFilterFactory() const
{
    return m_framework.GetFilterFactory();
}

ioPath ModuleTestFactories::GetLibrariesPath() const
{
    return m_framework.GetLibrariesPath();
}

IDeepNeuralFactory* ModuleTestFactories::GetNeuralFactory() const
{
    return m_framework.GetNeuralFactory();
}

const boost::intrusive_ptr<IStreamReaderFactory>& ModuleTestFactories::GetStreamReaderFactory() const
{
    return m_framework.GetStreamReaderFactory();
}

} // namespace Orvane::Proc::Testing
