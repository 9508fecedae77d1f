#include "FeedbackKit/FeedbackSender.h"
#include "AppToolkit/InternetConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(FeedbackSenderTest, StoresTheAnswerAndReportsSuccessLater)
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(App::Feedback::FeedbackSender::StorePath());
    App::Feedback::FeedbackSender sender(nullptr, nullptr, nullptr);
    std::vector<std::pair<qint64, bool>> finished;
    QObject::connect(&sender, &App::Feedback::FeedbackSender::Finished,
                     [&finished](qint64 request, bool ok) { finished.emplace_back(request, ok); });

    const qint64 request = sender.SendNPS(9, "Fine", "", "");
    EXPECT_TRUE(finished.empty()) << "reported from the event loop";
    QCoreApplication::processEvents();

    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::make_pair(request, true));
    QFile file(App::Feedback::FeedbackSender::StorePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject answer = QJsonDocument::fromJson(file.readLine()).object();
    EXPECT_EQ(answer["score"].toInt(), 9);
    EXPECT_EQ(answer["comment"].toString(), "Fine");
}

TEST(InternetConnectionTest, AReplacedCheckDecidesUntilTheDefaultIsBack)
{
    App::SetInternetConnectionCheck([] { return false; });
    EXPECT_FALSE(App::IsInternetConnectionAvailable());
    App::SetInternetConnectionCheck([] { return true; });
    EXPECT_TRUE(App::IsInternetConnectionAvailable());
    App::SetInternetConnectionCheck(nullptr);
}

} // namespace
