#pragma once

#include "App/IPC/AppRegistry/InstalledApplication.h"
#include "AppRegistryExport.h"

#include <list>
#include <memory>
#include <string>

namespace Orvane::App {

/// The maker's products installed for the current user or for all users.
/// @code
/// std::shared_ptr<App::IAppRegistry> registry = App::CreateAppRegistry(); // already read
/// for (const App::InstalledApplication& product : registry->FindApplications("glimmoraipc"))
///     LOG(INFO) << product.path.utf8string();
/// @endcode
/// No locking: the owner serialises the calls.
class APPREGISTRY_EXPORT IAppRegistry
{
public:
    /// Reads the list again from the registry; replaces, never merges.
    virtual void Refresh() = 0;
    /// Every record, current user's products first, then the machine's.
    virtual std::list<InstalledApplication> GetApplications() const = 0;
    /// The records whose main application has exactly this IPC id (compared
    /// byte for byte, so letter case counts), in list order.
    virtual std::list<InstalledApplication> FindApplications(const std::string& ipcId) const = 0;

    virtual ~IAppRegistry();
};

/// A registry whose list has been read; never null.
APPREGISTRY_EXPORT std::unique_ptr<IAppRegistry> CreateAppRegistry();

} // namespace Orvane::App
