#pragma once

#include "App/Application/Extensions/Extension.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::ExternalStimulus {
class IGateway;
}

namespace Orvane::App {

class ICustomizationManager;
class ILinksManager;
class IMailSettingsManager;
class ILaunchTypeProcessor;

/// The start hook that, on the product's first launch and when the product's
/// customisation asks for it (IRegisterEmailOnFirstStart), offers the user the
/// e-mail dialog of the mail-dialog kit and, when the dialog confirmed an
/// address, posts the collected data to the link of "COLLECT_EMAIL_URL": the
/// link without its query is the address, its query the form body.
/// @code
/// auto collector = std::make_shared<App::EmailCollector>(customization, links, mailSettings, launchType, gateway);
/// collector->onStart(); // once, after the application started
/// @endcode
/// GUI thread only.
class APPLICATION_EXPORT EmailCollector : public Extension
{
public:
    /// The first four managers must not be null (std::logic_error); the
    /// gateway may be: the dialog then shows at once.
    EmailCollector(const std::shared_ptr<ICustomizationManager>& customizationManager,
                   const std::shared_ptr<ILinksManager>& linksManager,
                   const std::shared_ptr<IMailSettingsManager>& mailSettingsManager,
                   const std::shared_ptr<ILaunchTypeProcessor>& launchTypeProcessor,
                   const std::shared_ptr<ExternalStimulus::IGateway>& gateway);
    ~EmailCollector() override;

    EmailCollector(const EmailCollector&) = delete;
    EmailCollector& operator=(const EmailCollector&) = delete;

    /// Proposes the action "EMAIL_DIALOG" (or shows the dialog) when due.
    void onStart() override;

    /// The product's first launch, the customisation asks, and "IsRegUser" is
    /// not "1".
    bool needCollectEmail() const;
    /// "isConfirmed" is "1".
    bool needSendEmail() const;
    /// Shows the dialog if still due, then sends when confirmed.
    void showEmailDialog() const;
    /// Posts the collection request; a failed request is logged.
    void sendUserEmail() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
