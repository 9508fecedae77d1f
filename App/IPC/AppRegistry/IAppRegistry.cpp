#include "App/IPC/AppRegistry/IAppRegistry.h"

#include "App/IPC/AppRegistry/Details/AppRegistryWin.h"

namespace Orvane::App {

IAppRegistry::~IAppRegistry() = default;

std::unique_ptr<IAppRegistry> CreateAppRegistry()
{
    return std::make_unique<AppRegistryWin>();
}

} // namespace Orvane::App
