#pragma once

#include "App/IPC/AppRegistry/IAppRegistry.h"

namespace Orvane::App {

/// The installed-product list read from the registry (RegistrySettingsFactory):
/// the product keys below the maker's key of the current user, of the machine,
/// and of the machine's 32-bit view, in this order. A product key describes
/// its product either in the current layout (its own "MainAppIpcId",
/// "ProductId", "VersionByInstaller", "ExePath") or in the legacy one (the IPC
/// id from a subkey, the executable from the current user's uninstall entry).
/// Keeps the product's name with "Win": it reads the Windows registry's layout, here through the INI stand-in.
class AppRegistryWin : public virtual IAppRegistry
{
public:
    AppRegistryWin();
    ~AppRegistryWin() override;

    void Refresh() override;
    std::list<InstalledApplication> GetApplications() const override;
    std::list<InstalledApplication> FindApplications(const std::string& ipcId) const override;

private:
    std::list<InstalledApplication> m_applications;
};

} // namespace Orvane::App
