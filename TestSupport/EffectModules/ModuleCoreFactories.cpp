#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/IEffectFactory.h"
#include "XylDyLib/SysPaths.h"

namespace Orvane::Testing {

ModuleCoreFactories::ModuleCoreFactories(const ioPath& moduleFolder)
{
    // The loader's module folder serves the whole process, the media plug-ins
    // the framework loads later included: it points at the effect modules
    // only while they load.
    Core::ModuleLoader& loader = Core::ModuleLoader::Instance();
    const ioPath previous = loader.GetPluginsPath();
    loader.SetPluginsPath(moduleFolder);
    try {
        SetEffectFactory(Proc::PhotoEffectFactory::Create(GetFrameworkEffectFactory(), this));
    } catch (...) {
        loader.SetPluginsPath(previous);
        throw;
    }
    loader.SetPluginsPath(previous);
}

ModuleCoreFactories::~ModuleCoreFactories() = default;

ioPath ModuleCoreFactories::GetModuleFolder()
{
    return Core::GetLibraryPath(Core::SYS_PATH_EXECUTABLE);
}

ModuleCoreFactories& ModuleFactories()
{
    static ModuleCoreFactories factories;
    return factories;
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateModuleEffect(const Proc::Settings& settings)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        ModuleFactories().GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

} // namespace Orvane::Testing
