#pragma once

#include "App/Application/Extensions/Extension.h"
#include "ApplicationExport.h"

#include <functional>
#include <memory>

namespace Orvane::App {

class ICustomizationManager;
class IProductSettingsManager;

/// Asks for an update check five seconds after the start, unless the product
/// setting "autoUpdate" is false. The request is dropped when the hook goes
/// before the delay ends.
class APPLICATION_EXPORT AutoUpdateRequester : public Extension
{
public:
    /// Delay between the start and the request.
    static constexpr int RequestDelayMs = 5000;

    /// Throws std::logic_error when a manager is missing.
    AutoUpdateRequester(const std::shared_ptr<ICustomizationManager>& customization,
                        const std::shared_ptr<IProductSettingsManager>& productSettings);
    ~AutoUpdateRequester() override;

    AutoUpdateRequester(const AutoUpdateRequester&) = delete;
    AutoUpdateRequester& operator=(const AutoUpdateRequester&) = delete;

    void onStart() override;

    /// The request made when the delay ends (the one set then counts).
    void setAutoUpdateRequestCallback(const std::function<void()>& callback);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
