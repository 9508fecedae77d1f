#include "App/Application/Extensions/EmailCollector/EmailCollector.h"

#include "App/Application/Extensions/EmailCollector/IRegisterEmailOnFirstStart.h"
#include "App/Application/Managers/IGateway.h"
#include "AppKernel/ICustomizationManager.h"
#include "AppKernel/ILinksManager.h"
#include "CommonUtils/NotNull.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "MailDialogKit/EmailDialogCreator.h"
#include "PrefStoreManager/IMailSettingsManager.h"
#include "ZQtUtil/SpontaneousDialog.h"

#include <glog/logging.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Orvane::App {

IRegisterEmailOnFirstStart::~IRegisterEmailOnFirstStart() = default;

struct EmailCollector::Impl
{
    NotNull<std::shared_ptr<ICustomizationManager>> customizationManager;
    NotNull<std::shared_ptr<ILinksManager>> linksManager;
    NotNull<std::shared_ptr<IMailSettingsManager>> mailSettingsManager;
    NotNull<std::shared_ptr<ILaunchTypeProcessor>> launchTypeProcessor;
    std::shared_ptr<ExternalStimulus::IGateway> gateway;
    // Expires with the collector: an action the gateway still holds then does nothing.
    std::shared_ptr<const EmailCollector*> alive;
};

EmailCollector::EmailCollector(const std::shared_ptr<ICustomizationManager>& customizationManager,
                               const std::shared_ptr<ILinksManager>& linksManager,
                               const std::shared_ptr<IMailSettingsManager>& mailSettingsManager,
                               const std::shared_ptr<ILaunchTypeProcessor>& launchTypeProcessor,
                               const std::shared_ptr<ExternalStimulus::IGateway>& gateway)
    : m_impl(new Impl{customizationManager, linksManager, mailSettingsManager, launchTypeProcessor, gateway,
                      std::make_shared<const EmailCollector*>(this)})
{
}

EmailCollector::~EmailCollector() = default;

void EmailCollector::onStart()
{
    if (!needCollectEmail())
        return;
    if (m_impl->gateway) {
        std::weak_ptr<const EmailCollector*> collector = m_impl->alive;
        m_impl->gateway->ProposeAction({"EMAIL_DIALOG", [collector]() {
                                            if (auto self = collector.lock())
                                                (*self)->showEmailDialog();
                                        }});
        return;
    }
    showEmailDialog();
}

bool EmailCollector::needCollectEmail() const
{
    const bool firstLaunch = m_impl->launchTypeProcessor->getProductLaunchType() == ILaunchTypeProcessor::FirstLaunch;
    const auto* policy = dynamic_cast<const IRegisterEmailOnFirstStart*>(m_impl->customizationManager.get().get());
    const bool register_ = policy != nullptr && policy->RegisterEmailOnFirstStart();
    const bool registered = m_impl->mailSettingsManager->GetString("IsRegUser", "") == "1";
    return firstLaunch && register_ && !registered;
}

bool EmailCollector::needSendEmail() const
{
    return m_impl->mailSettingsManager->GetString("isConfirmed", "") == "1";
}

void EmailCollector::showEmailDialog() const
{
    if (!needCollectEmail())
        return;
    auto creator = std::make_unique<EmailDialogCreator>();
    std::unique_ptr<AbstractEmailDialog> dialog = creator->Create(
        m_impl->mailSettingsManager.get(), m_impl->linksManager.get(), Util::SpontaneousDialog::GetMainWindow());
    if (!dialog) {
        LOG(ERROR) << "Failed to create Email Dialog Impl";
        return;
    }
    dialog->Run();
    if (needSendEmail())
        sendUserEmail();
}

void EmailCollector::sendUserEmail() const
{
    const QUrl link(m_impl->linksManager->GetUrl(COLLECT_EMAIL_URL), QUrl::TolerantMode);
    const QUrl address(link.url(QUrl::RemoveQuery | QUrl::StripTrailingSlash | QUrl::FullyEncoded));
    const QByteArray body = link.query(QUrl::FullyEncoded).toUtf8();

    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = manager->post(request, body);
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [manager, reply]() {
            if (reply->error() != QNetworkReply::NoError)
                LOG(WARNING) << "The e-mail collection request to " << reply->url().toString().toStdString()
                             << " failed: " << reply->errorString().toStdString();
            manager->deleteLater();
        },
        Qt::DirectConnection);
}

} // namespace Orvane::App
