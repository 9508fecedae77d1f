#pragma once

#include "App/Application/Extensions/Extension.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

class IProductSettingsManager;

/// Records the bitness of the running build in the product setting
/// "ArchitectBits" ("x64").
class APPLICATION_EXPORT InstallerUpdater : public Extension
{
public:
    /// Throws std::logic_error when the manager is missing.
    explicit InstallerUpdater(const std::shared_ptr<IProductSettingsManager>& productSettings);
    ~InstallerUpdater() override;

    InstallerUpdater(const InstallerUpdater&) = delete;
    InstallerUpdater& operator=(const InstallerUpdater&) = delete;

    void onStart() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
