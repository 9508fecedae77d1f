#include "Applications/PhotoCore/tests/CoreUtil/ModuleTestFactories.h"

#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "ModuleLoader/ModuleLoader.h"
#include "XylDyLib/SysPaths.h"

namespace Orvane::Proc::Testing {

ModuleTestFactories::ModuleTestFactories()
{
    Core::ModuleLoader::Instance().SetPluginsPath(GetModuleFolder());
    m_effectFactory = PhotoEffectFactory::Create(RegistryCoreFactories::GetEffectFactory(), this);
}

ModuleTestFactories::~ModuleTestFactories() = default;

ioPath ModuleTestFactories::GetModuleFolder()
{
    return Core::GetLibraryPath(Core::SYS_PATH_EXECUTABLE);
}

const boost::intrusive_ptr<IEffectFactory>& ModuleTestFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

} // namespace Orvane::Proc::Testing
