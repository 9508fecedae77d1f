#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/FeedbackSenderWrapper.h"

#include "App/Application/Application.h"
#include "AppKernel/LinksManager.h"
#include "AppToolkit/InternetConnection.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "ZQtUtil/AlertBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;

namespace {

/// Fresh settings stores, a connection that is there or not, and every alert
/// box answered at once with its text kept.
class FeedbackSurveyTest : public ::testing::Test
{
protected:
    FeedbackSurveyTest()
    {
        previousApplication = app().GetSettingsManager();
        previousProduct = app().GetProductSettingsManager();
        app().SetContext<App::IApplicationSettingsManager>(settings);
        app().SetContext<App::IProductSettingsManager>(settings);
        // The sender is made with the program's links, as it is there.
        app().SetLinksManager(
            std::make_shared<App::LinksManager>(app().GetCustomizationManager(), QString("no-links.ini")));
        App::SetInternetConnectionCheck([this] { return online; });
        previousHandler = Util::AlertBox::SetExecHandler([this](Util::AlertBox& box) {
            alerts.append(box.text());
            return QMessageBox::Close;
        });
    }

    ~FeedbackSurveyTest() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "npsSurvey")
                delete widget;
        Util::AlertBox::SetExecHandler(previousHandler);
        App::SetInternetConnectionCheck(nullptr);
        app().SetContext<App::IApplicationSettingsManager>(previousApplication);
        app().SetContext<App::IProductSettingsManager>(previousProduct);
    }

    static App::Application& app() { return *static_cast<App::Application*>(QCoreApplication::instance()); }

    static QWidget* VisibleSurvey()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "npsSurvey" && widget->isVisible())
                return widget;
        return nullptr;
    }

    std::shared_ptr<App::MemorySettingsManager> settings = std::make_shared<App::MemorySettingsManager>();
    std::shared_ptr<App::IApplicationSettingsManager> previousApplication;
    std::shared_ptr<App::IProductSettingsManager> previousProduct;
    Util::AlertBox::ExecHandler previousHandler;
    bool online = true;
    QStringList alerts;
};

TEST_F(FeedbackSurveyTest, TheThirdSaveOffersTheSurveyAndAnAnswerEndsTheOffers)
{
    settings->SetInt("npsSavesCount", 2);
    {
        Glimmora::FeedbackSenderWrapper wrapper;
        wrapper.ProcessSaveSuccess();
        wrapper.OnNpsRequested(false);
        QWidget* survey = VisibleSurvey();
        ASSERT_NE(survey, nullptr);

        survey->findChild<QSpinBox*>("npsScore")->setValue(8);
        survey->findChild<QPushButton*>("npsSend")->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(settings->GetBool("FEEDBACK_WAS_LEFT", false));
        wrapper.ProcessSaveSuccess();
        wrapper.ProcessSaveSuccess();
        wrapper.ProcessSaveSuccess();
        wrapper.OnNpsRequested(false);
        EXPECT_EQ(VisibleSurvey(), nullptr);
    }
    EXPECT_EQ(settings->GetInt("npsSavesCount", -1), 3) << "the count at the answer is kept";
}

TEST_F(FeedbackSurveyTest, AfterAnAnswerSavesAreNotCountedAndOnlyTheUserOpensTheSurvey)
{
    settings->SetBool("FEEDBACK_WAS_LEFT", true);
    settings->SetInt("npsSavesCount", 2);
    {
        Glimmora::FeedbackSenderWrapper wrapper;
        wrapper.ProcessSaveSuccess();
        wrapper.OnNpsRequested(false);
        EXPECT_EQ(VisibleSurvey(), nullptr);
        wrapper.OnNpsRequested(true);
        EXPECT_NE(VisibleSurvey(), nullptr);
    }
    EXPECT_EQ(settings->GetInt("npsSavesCount", -1), 2);
}

TEST_F(FeedbackSurveyTest, OfflineTheUserIsToldAndAnAutomaticRequestIsSilentButCounted)
{
    online = false;
    settings->SetInt("npsSavesCount", 2);
    {
        Glimmora::FeedbackSenderWrapper wrapper;
        wrapper.ProcessSaveSuccess();
        wrapper.OnNpsRequested(false);
        EXPECT_TRUE(alerts.isEmpty());
        wrapper.OnNpsRequested(true);
        EXPECT_EQ(alerts, QStringList{"No internet"});
        EXPECT_EQ(VisibleSurvey(), nullptr);
    }
    EXPECT_EQ(settings->GetInt("npsSavesCount", -1), 3);
}

} // namespace
