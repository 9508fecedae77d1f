#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h"

#include "App/Application/Application.h"
#include "AppToolkit/InternetConnection.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/INPSSender.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounter.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounterStub.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NpsSurveyDialog.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "FeedbackKit/FeedbackSender.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"
#include "ZQtUtil/SpontaneousDialog.h"

#include <QCoreApplication>
#include <QPointer>

#include <glog/logging.h>

namespace Orvane::Glimmora {

const char* const FeedbackSenderWrapper::KEY_FEEDBACK_WAS_LEFT = "FEEDBACK_WAS_LEFT";

namespace {

App::Application& SurveyApplication()
{
    return *static_cast<App::Application*>(QCoreApplication::instance());
}

} // namespace

class FeedbackSenderWrapper::Impl : public INPSSender
{
public:
    Impl()
    {
        if (SurveyApplication().GetProductSettingsManager()->GetBool(KEY_FEEDBACK_WAS_LEFT, false))
            counter = std::make_unique<NPSSavesCounterStub>();
        else
            counter = std::make_unique<NPSSavesCounter>(SurveyApplication().GetSettingsManager());
    }

    ~Impl() override
    {
        if (survey)
            delete survey.data();
    }

    void HandleRequest(bool byUser)
    {
        if (!survey) {
            survey = new NpsSurveyDialog(Util::SpontaneousDialog::GetMainWindow());
            QObject::connect(survey, &NpsSurveyDialog::actionRequested,
                             [this](const QString& action, const QVariantMap& data) {
                                 if (action == "sendNPSInfo")
                                     SendNps(data.value("nps", 0).toInt(), data.value("comment").toString());
                             });
        }
        if (byUser || counter->IsNpsRequired())
            survey->ShowPage("nps");
    }

    void SendNps(int score, const QString& comment) override
    {
        App::Application& application = SurveyApplication();
        auto* sender = new App::Feedback::FeedbackSender(application.GetCustomizationManager(),
                                                         application.GetLinksManager(), nullptr);
        QObject::connect(sender, &App::Feedback::FeedbackSender::Finished, [this, sender, score](qint64, bool ok) {
            if (ok) {
                // The old counter stores its count as it goes.
                counter = std::make_unique<NPSSavesCounterStub>();
                SurveyApplication().GetProductSettingsManager()->SetBool(KEY_FEEDBACK_WAS_LEFT, true);
                LOG(INFO) << "NPS has been successfully sent: value: " << score;
            } else {
                LOG(INFO) << "NPS sending has failed due to the error";
            }
            sender->deleteLater();
        });
        sender->SendNPS(score, comment, QString(), QString());
    }

    std::unique_ptr<INPSSavesCounter> counter;
    QPointer<NpsSurveyDialog> survey;
};

FeedbackSenderWrapper::FeedbackSenderWrapper() : m_impl(std::make_unique<Impl>())
{
}

FeedbackSenderWrapper::~FeedbackSenderWrapper() = default;

void FeedbackSenderWrapper::OnNpsRequested(bool byUser) const
{
    if (App::IsInternetConnectionAvailable()) {
        m_impl->HandleRequest(byUser);
        return;
    }
    if (!byUser)
        return;
    GlimmoraAlertBox box(Util::AlertBox::Error, tr("No internet"), QMessageBox::Close,
                         Util::SpontaneousDialog::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton)();
}

void FeedbackSenderWrapper::ProcessSaveSuccess()
{
    m_impl->counter->OnSave();
}

} // namespace Orvane::Glimmora
