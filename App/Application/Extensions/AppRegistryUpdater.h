#pragma once

#include "App/Application/Extensions/Extension.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

class IProductSettingsManager;

/// Records the folder of the running executable, with a trailing separator, in
/// the product setting "Path".
class APPLICATION_EXPORT AppRegistryUpdater : public Extension
{
public:
    /// Throws std::logic_error when the manager is missing.
    explicit AppRegistryUpdater(const std::shared_ptr<IProductSettingsManager>& productSettings);
    ~AppRegistryUpdater() override;

    AppRegistryUpdater(const AppRegistryUpdater&) = delete;
    AppRegistryUpdater& operator=(const AppRegistryUpdater&) = delete;

    void onStart() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
