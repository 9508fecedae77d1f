#include "App/Application/Harness/Testing.h"
#include "App/Application/Harness/ITest.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "ZQtUtil/AlertBox.h"
#include "ZQtUtil/DefaultSslUsage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCommandLineParser>

#include <stdexcept>

using namespace Orvane;
using ::testing::ElementsAre;

namespace {

/// A test with an option of its own that records what its hooks saw.
class RecordingTest : public virtual App::ITest
{
public:
    RecordingTest(std::string name, std::vector<std::string>& events) : m_name(std::move(name)), m_events(events) {}
    ~RecordingTest() override { m_events.push_back(m_name + ":destroyed"); }

    void onRegistered(const QCommandLineParser& parser) override
    {
        m_events.push_back(m_name + ":registered:" + parser.value(Option()).toStdString());
    }

    void onStartup(const QCommandLineParser& parser) override
    {
        m_events.push_back(m_name + ":startup:" + parser.value(Option()).toStdString()
                           + (parser.isSet(QStringLiteral("test-log-urls")) ? ":log" : ""));
    }

    QList<QCommandLineOption> getCommandLineArguments() const override { return {Option()}; }

    QCommandLineOption Option() const
    {
        return QCommandLineOption(QString::fromStdString("test-" + m_name), QStringLiteral("Own option"),
                                  QStringLiteral("value"), QStringLiteral("none"));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_events;
};

struct BoxSeen
{
    int shown = 0;
    QString title;
    QString text;
    Util::AlertBox::Level level = Util::AlertBox::Question;
    QMessageBox::StandardButtons buttons;
    Qt::WindowFlags flags;
};

class TestingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = Util::AlertBox::SetExecHandler([this](Util::AlertBox& box) {
            ++box_.shown;
            box_.title = box.windowTitle();
            box_.text = box.text();
            box_.level = box.GetLevel();
            box_.buttons = box.standardButtons();
            box_.flags = box.windowFlags();
            return QMessageBox::Ok;
        });
        m_previousSsl = Util::GetDefaultSslUsage();
    }

    void TearDown() override
    {
        Util::AlertBox::SetExecHandler(m_previousHandler);
        Util::SetDefaultSslUsage(m_previousSsl);
    }

    void Initialize(App::Testing& testing)
    {
        testing.initialize(std::make_shared<Testing::FakeCustomization>(), std::make_shared<Testing::FakeLookAndFeel>(),
                           std::make_shared<Testing::FakeLinks>());
    }

    std::shared_ptr<App::LifetimeManager> lifetime = std::make_shared<App::LifetimeManager>();
    BoxSeen box_;

private:
    Util::AlertBox::ExecHandler m_previousHandler;
    bool m_previousSsl = true;
};

TEST_F(TestingTest, OptionsOfAllTestsInTestOrder)
{
    Testing::ScopedQApplication application;
    std::vector<std::string> events;
    App::Testing testing(lifetime);
    testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<RecordingTest>("own", events)));
    Initialize(testing);
    EXPECT_EQ(testing.getCommandLineArgumentsString(),
              QStringList({"test-help", "test-ssl-disable", "ssl-disable", "test-ssl-enable", "ssl-enable",
                           "test-crash-after", "test-own", "test-dump-urls", "test-open-urls", "test-log-urls",
                           "test-open-urls-delay", "test-custom-locales"}));
    const QList<QCommandLineOption> options = testing.getCommandLineArguments();
    ASSERT_EQ(options.size(), 10);
    EXPECT_EQ(options[3].valueName(), "crashTimeout");
    EXPECT_EQ(options[3].defaultValues(), QStringList{"1000"});
    EXPECT_EQ(options[9].defaultValues(),
              QStringList{"en_US,de_DE,ru_RU,es_ES,fr_FR,it_IT,ja_JP,nl_NL,pl_PL,pt_BR,tr_TR,ko_KR,zh_CN,zh_TW"});
}

TEST_F(TestingTest, HelpBoxListsEveryOptionOfEveryTestInOrder)
{
    Testing::ScopedQApplication application({"--test-help"});
    std::vector<std::string> events;
    App::Testing testing(lifetime);
    testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<RecordingTest>("own", events)));
    Initialize(testing);
    EXPECT_EQ(box_.shown, 0);
    lifetime->start();
    ASSERT_EQ(box_.shown, 1);
    const QStringList lines = box_.text.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "--test-help Show help for test options");
    EXPECT_EQ(lines[1], "--test-ssl-disable Use http when possible");
    EXPECT_EQ(lines[3], "--test-crash-after Set crash after timeout in ms");
    EXPECT_EQ(lines[4], "--test-own Own option");
    EXPECT_EQ(lines[9], "--test-custom-locales Set locales: en_US,ru_RU");
    EXPECT_TRUE(box_.text.endsWith('\n'));
    EXPECT_EQ(box_.level, Util::AlertBox::Information);
    EXPECT_TRUE(box_.title.isEmpty());
    EXPECT_EQ(box_.buttons, QMessageBox::Ok);
    EXPECT_TRUE(box_.flags.testFlag(Qt::Dialog));
    EXPECT_TRUE(box_.flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // The hooks after the help box run once it is closed.
    EXPECT_EQ(events.back(), "own:startup:none");
}

TEST_F(TestingTest, OneDashHelpIsNotTheHelpOption)
{
    Testing::ScopedQApplication application({"-test-help"});
    App::Testing testing(lifetime);
    lifetime->start();
    EXPECT_EQ(box_.shown, 0);
}

TEST_F(TestingTest, NoTestOptionChangesNothing)
{
    Testing::ScopedQApplication application({"picture.jpg", "--input-file", "other.png"});
    Util::SetDefaultSslUsage(true);
    App::Testing testing(lifetime);
    Initialize(testing);
    lifetime->start();
    EXPECT_EQ(box_.shown, 0);
    EXPECT_TRUE(Util::GetDefaultSslUsage());
}

TEST_F(TestingTest, SslOptionsAndTheirAliasesSetThePreferenceAtConstruction)
{
    struct Row
    {
        const char* argument;
        bool initial;
        bool expected;
    };
    for (const Row& row : {Row{"--test-ssl-disable", true, false}, Row{"--ssl-disable", true, false},
                           Row{"--test-ssl-enable", false, true}, Row{"--ssl-enable", false, true}}) {
        SCOPED_TRACE(row.argument);
        Testing::ScopedQApplication application({row.argument});
        Util::SetDefaultSslUsage(row.initial);
        App::Testing testing(lifetime);
        EXPECT_EQ(Util::GetDefaultSslUsage(), row.expected);
    }
}

TEST_F(TestingTest, BothSslOptionsThrowAndLeaveNothingRegistered)
{
    Testing::ScopedQApplication application({"--test-ssl-disable", "--ssl-enable"});
    Util::SetDefaultSslUsage(true);
    try {
        App::Testing testing(lifetime);
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Invalid options combination: test-ssl-disable and test-ssl-enable");
    }
    EXPECT_TRUE(Util::GetDefaultSslUsage());
    lifetime->start(); // no harness left registered to hear it
}

TEST_F(TestingTest, NullManagersAndTestsAreRefused)
{
    Testing::ScopedQApplication application;
    EXPECT_THROW(App::Testing(nullptr), std::logic_error);
    App::Testing testing(lifetime);
    EXPECT_THROW(testing.addTest(std::shared_ptr<App::ITest>()), std::logic_error);
    EXPECT_THROW(testing.initialize(nullptr, std::make_shared<Testing::FakeLookAndFeel>(),
                                    std::make_shared<Testing::FakeLinks>()),
                 std::logic_error);
}

TEST_F(TestingTest, HooksSeeTheParsedCommandLineAndRunOncePerTestInOrder)
{
    Testing::ScopedQApplication application(
        {"positional.jpg", "--test-first=1", "--unknown", "--test-second", "2", "--test-log-urls=/dev/null"});
    std::vector<std::string> events;
    {
        App::Testing testing(lifetime);
        testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<RecordingTest>("first", events)));
        testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<RecordingTest>("second", events)));
        Initialize(testing);
        lifetime->start();
        lifetime->start();
        testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<RecordingTest>("late", events)));
    }
    EXPECT_THAT(events,
                ElementsAre("first:registered:1", "second:registered:2", "first:startup:1:log", "second:startup:2:log",
                            "late:registered:none", "first:destroyed", "second:destroyed", "late:destroyed"));
}

TEST_F(TestingTest, ExceptionOfAnAddedTestLeavesAddTestAndTheTestStays)
{
    class Throwing : public RecordingTest
    {
    public:
        using RecordingTest::RecordingTest;
        void onRegistered(const QCommandLineParser&) override { throw std::runtime_error("refused"); }
    };
    Testing::ScopedQApplication application;
    std::vector<std::string> events;
    App::Testing testing(lifetime);
    EXPECT_THROW(testing.addTest(std::shared_ptr<App::ITest>(std::make_shared<Throwing>("bad", events))),
                 std::runtime_error);
    EXPECT_TRUE(testing.getCommandLineArgumentsString().contains("test-bad"));
    lifetime->start();
    EXPECT_THAT(events, ElementsAre("bad:startup:none"));
}

} // namespace
