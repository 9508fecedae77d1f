#include "App/Application/Extensions/EmailCollector/EmailCollector.h"
#include "App/Application/Managers/DirectCallGateway.h"
#include "App/Application/Managers/IGateway.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "MailDialogKit/EmailDialogCreator.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "TestSupport/Basics/RowName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

using namespace Orvane;
using ::testing::HasSubstr;

namespace {

class FakeLaunchType : public App::ILaunchTypeProcessor
{
public:
    int getApplicationLaunchType() const override { return product; }
    int getProductLaunchType() const override { return product; }
    int product = FirstLaunch;
};

/// Keeps the proposed actions until the test runs them.
class HoldingGateway : public ExternalStimulus::IGateway
{
public:
    void ProposeAction(const ExternalStimulus::Action& action) override { actions.push_back(action); }
    void CancelActions(const std::string&) override {}
    bool IsBlockedActions(const std::string&) const override { return false; }
    std::vector<ExternalStimulus::Action> actions;
};

/// The one HTTP request a test expects, answered with a status.
class HttpSink
{
public:
    explicit HttpSink(int status = 200) : m_status(status)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this]() {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket]() { Read(*socket); });
        });
    }

    quint16 Port() const { return m_server.serverPort(); }
    bool complete = false;
    int connections() const { return m_connections; }
    QByteArray requestLine;
    QByteArray headers;
    QByteArray body;

private:
    void Read(QTcpSocket& socket)
    {
        m_buffer += socket.readAll();
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0 || complete)
            return;
        const QByteArray head = m_buffer.left(end);
        int length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        if (m_buffer.size() < end + 4 + length)
            return;
        requestLine = head.left(head.indexOf("\r\n"));
        headers = head;
        body = m_buffer.mid(end + 4, length);
        complete = true;
        ++m_connections;
        socket.write("HTTP/1.1 " + QByteArray::number(m_status)
                     + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket.disconnectFromHost();
    }

    int m_status;
    QTcpServer m_server;
    QByteArray m_buffer;
    int m_connections = 0;
};

class EmailCollectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::EmailDialogCreator::SetFactory([this](const auto& mailSettings, const auto& links, QWidget*) {
            ++dialogsCreated;
            EXPECT_EQ(mailSettings, std::static_pointer_cast<App::ISettingsManager>(mail));
            EXPECT_EQ(links, std::static_pointer_cast<App::ILinksManager>(this->links));
            return failCreation ? nullptr : std::make_unique<AnsweringDialog>(*this);
        });
        links->urls[COLLECT_EMAIL_URL] = "http://127.0.0.1:1/collect/?email=a%40b.c&product=glimmora";
    }

    void TearDown() override { App::EmailDialogCreator::SetFactory({}); }

    std::unique_ptr<App::EmailCollector> MakeCollector(std::shared_ptr<ExternalStimulus::IGateway> gateway = nullptr)
    {
        return std::make_unique<App::EmailCollector>(customization, links, mail, launchType, gateway);
    }

    void PointAt(const HttpSink& sink, const QString& pathAndQuery)
    {
        links->urls[COLLECT_EMAIL_URL] = QStringLiteral("http://127.0.0.1:%1%2").arg(sink.Port()).arg(pathAndQuery);
    }

    /// The dialog: the user confirms (or not) an address.
    class AnsweringDialog : public App::AbstractEmailDialog
    {
    public:
        explicit AnsweringDialog(EmailCollectorTest& test) : m_test(test) {}
        void Run() override
        {
            ++m_test.dialogsRun;
            m_test.mail->SetString("isConfirmed", m_test.confirm ? "1" : "0");
        }

    private:
        EmailCollectorTest& m_test;
    };

    Testing::ScopedQApplication application;
    std::shared_ptr<Testing::FakeCustomization> customization = std::make_shared<Testing::FakeCustomization>();
    std::shared_ptr<Testing::FakeLinks> links = std::make_shared<Testing::FakeLinks>();
    std::shared_ptr<App::MemorySettingsManager> mail = std::make_shared<App::MemorySettingsManager>();
    std::shared_ptr<FakeLaunchType> launchType = std::make_shared<FakeLaunchType>();
    int dialogsCreated = 0;
    int dialogsRun = 0;
    bool confirm = true;
    bool failCreation = false;
};

struct DueRow
{
    const char* name;
    int launchType;
    bool registerEmail;
    const char* isRegUser; // null: absent
    bool due;
};

class EmailCollectorDueTest : public EmailCollectorTest, public ::testing::WithParamInterface<DueRow>
{};

TEST_P(EmailCollectorDueTest, DialogIsDueOnlyOnTheFirstLaunchWhenAskedAndNotRegistered)
{
    launchType->product = GetParam().launchType;
    customization->registerEmail = GetParam().registerEmail;
    if (GetParam().isRegUser != nullptr)
        mail->SetString("IsRegUser", GetParam().isRegUser);
    confirm = false;
    auto collector = MakeCollector();
    EXPECT_EQ(collector->needCollectEmail(), GetParam().due);
    collector->onStart();
    EXPECT_EQ(dialogsRun, GetParam().due ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, EmailCollectorDueTest,
    ::testing::Values(DueRow{"RegularLaunch", 0, true, nullptr, false}, DueRow{"NotAsked", 1, false, nullptr, false},
                      DueRow{"Registered", 1, true, "1", false}, DueRow{"RegisteredTrue", 1, true, "true", true},
                      DueRow{"Registered01", 1, true, "01", true}, DueRow{"NothingStored", 1, true, nullptr, true}),
    Testing::RowName());

TEST_F(EmailCollectorTest, SendIsDueOnlyForExactlyOne)
{
    auto collector = MakeCollector();
    EXPECT_FALSE(collector->needSendEmail());
    mail->SetString("isConfirmed", "true");
    EXPECT_FALSE(collector->needSendEmail());
    mail->SetString("isConfirmed", "1");
    EXPECT_TRUE(collector->needSendEmail());
}

TEST_F(EmailCollectorTest, ConfirmedAddressIsPostedAsFormDataWithoutTheTrailingSlash)
{
    HttpSink sink;
    PointAt(sink, "/collect/?email=a%40b.c&product=glimmora&name=J%C3%BCrgen");
    auto collector = MakeCollector();
    collector->onStart();
    EXPECT_EQ(dialogsRun, 1);
    ASSERT_TRUE(Testing::WaitFor([&] { return sink.complete; }));
    EXPECT_EQ(sink.requestLine, "POST /collect HTTP/1.1");
    EXPECT_THAT(sink.headers.toStdString(), HasSubstr("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(sink.body, "email=a%40b.c&product=glimmora&name=J%C3%BCrgen");
}

TEST_F(EmailCollectorTest, LinkWithoutQueryPostsAnEmptyBody)
{
    HttpSink sink;
    PointAt(sink, "/collect");
    MakeCollector()->sendUserEmail();
    ASSERT_TRUE(Testing::WaitFor([&] { return sink.complete; }));
    EXPECT_EQ(sink.requestLine, "POST /collect HTTP/1.1");
    EXPECT_TRUE(sink.body.isEmpty());
}

TEST_F(EmailCollectorTest, UnconfirmedDialogSendsNothing)
{
    HttpSink sink;
    PointAt(sink, "/collect?x=1");
    confirm = false;
    MakeCollector()->onStart();
    EXPECT_EQ(dialogsRun, 1);
    EXPECT_FALSE(Testing::WaitFor([&] { return sink.connections() > 0; }, 500));
}

TEST_F(EmailCollectorTest, HeldActionChecksTheConditionsAgainWhenItRuns)
{
    auto gateway = std::make_shared<HoldingGateway>();
    confirm = false;
    auto collector = MakeCollector(gateway);
    collector->onStart();
    ASSERT_EQ(gateway->actions.size(), 1u);
    EXPECT_EQ(gateway->actions[0].name, "EMAIL_DIALOG");
    EXPECT_EQ(dialogsCreated, 0);

    mail->SetString("IsRegUser", "1");
    gateway->actions[0].perform();
    EXPECT_EQ(dialogsCreated, 0);

    mail->SetString("IsRegUser", "0");
    gateway->actions[0].perform();
    EXPECT_EQ(dialogsRun, 1);
}

TEST_F(EmailCollectorTest, DefaultGatewayRunsTheActionAtOnce)
{
    confirm = false;
    MakeCollector(std::make_shared<ExternalStimulus::DirectCallGateway>())->onStart();
    EXPECT_EQ(dialogsRun, 1);
}

TEST_F(EmailCollectorTest, ActionHeldPastTheCollectorsLifeDoesNothing)
{
    auto gateway = std::make_shared<HoldingGateway>();
    MakeCollector(gateway)->onStart();
    ASSERT_EQ(gateway->actions.size(), 1u);
    gateway->actions[0].perform();
    EXPECT_EQ(dialogsCreated, 0);
}

TEST_F(EmailCollectorTest, MissingDialogIsLoggedAndNothingIsSent)
{
    failCreation = true;
    Testing::LogCapture log;
    MakeCollector()->onStart();
    EXPECT_EQ(dialogsCreated, 1);
    EXPECT_THAT(log.Texts(google::GLOG_ERROR), ::testing::Contains("Failed to create Email Dialog Impl"));
}

TEST_F(EmailCollectorTest, FailedPostIsLogged)
{
    HttpSink sink(500);
    PointAt(sink, "/collect?email=x");
    Testing::LogCapture log;
    MakeCollector()->sendUserEmail();
    ASSERT_TRUE(Testing::WaitFor([&] { return !log.Texts(google::GLOG_WARNING).empty(); }));
    const std::string warning = log.Texts(google::GLOG_WARNING).front();
    EXPECT_THAT(warning, HasSubstr("The e-mail collection request to http://127.0.0.1:"));
    EXPECT_THAT(warning, HasSubstr("failed"));
    EXPECT_THAT(warning, ::testing::Not(HasSubstr("email=x")));
}

TEST_F(EmailCollectorTest, MissingManagerIsRefused)
{
    struct Row
    {
        const char* label;
        std::function<void()> make;
    };
    const Row rows[] = {
        {"Customization", [&] { App::EmailCollector(nullptr, links, mail, launchType, nullptr); }},
        {"Links", [&] { App::EmailCollector(customization, nullptr, mail, launchType, nullptr); }},
        {"Mail", [&] { App::EmailCollector(customization, links, nullptr, launchType, nullptr); }},
        {"LaunchType", [&] { App::EmailCollector(customization, links, mail, nullptr, nullptr); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        try {
            row.make();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "NotNull can not initialized by null");
        }
    }
}

} // namespace
