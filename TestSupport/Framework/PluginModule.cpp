#include "TestSupport/Framework/PluginModule.h"

#include "XylDyLib/DyLib.h"
#include "XylDyLib/SysPaths.h"

#include <stdexcept>

namespace Orvane::Testing {

MediaRegistratorFunction LoadMediaPluginRegistrator(const std::string& moduleName)
{
    const ioPath path =
        Core::GetLibraryPath(Core::SYS_PATH_LIBRARIES) / Core::GetPlatformModuleName(ioPath(moduleName));
    Core::DyLib module;
    if (!module.Open(path))
        throw std::runtime_error("Cannot load " + path.utf8string() + ": " + module.GetLastError());
    auto function = reinterpret_cast<MediaRegistratorFunction>(module.GetProc("Registrator"));
    module.Detach();
    if (!function)
        throw std::runtime_error(moduleName + " has no Registrator");
    return function;
}

} // namespace Orvane::Testing
