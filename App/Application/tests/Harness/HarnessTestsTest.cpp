#include "App/Application/CrashTracker/CrashTracker.h"
#include "App/Application/Harness/Details/DummytTestLocales.h"
#include "App/Application/Harness/Details/UrlTest.h"
#include "App/Application/Harness/Testing.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/AlertBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace Orvane;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

struct LocalesRow
{
    const char* name;
    QStringList arguments;
    std::list<std::string> known;
    std::list<std::string> expected;
};

class DummytTestLocalesTest : public ::testing::TestWithParam<LocalesRow>
{};

TEST_P(DummytTestLocalesTest, SelectsKnownRequestedLocalesWithThreeFirst)
{
    App::DummytTestLocales locales;
    QCommandLineParser parser;
    parser.addOptions(locales.getCommandLineArguments());
    parser.parse(QStringList{"program"} + GetParam().arguments);
    auto lookAndFeel = std::make_shared<Testing::FakeLookAndFeel>(GetParam().known);
    EXPECT_EQ(locales.getLocales(parser, lookAndFeel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DummytTestLocalesTest,
    ::testing::Values(
        LocalesRow{"DefaultList", {}, {"es_ES", "de_DE", "fr_FR", "en_US"}, {"de_DE", "en_US", "es_ES", "fr_FR"}},
        LocalesRow{"Custom", {"--test-custom-locales=fr_FR,ru_RU"}, {"en_US", "fr_FR", "ru_RU"}, {"ru_RU", "fr_FR"}},
        LocalesRow{"UnknownIgnored", {"--test-custom-locales=xx_XX,,de_DE"}, {"de_DE", "it_IT"}, {"de_DE"}},
        LocalesRow{"CaseCounts", {"--test-custom-locales=en_us"}, {"en_US"}, {}},
        LocalesRow{"NoneLeft", {"--test-custom-locales=pl_PL"}, {"en_US"}, {}}),
    Testing::RowName());

QString ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

class UrlTestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = Util::AlertBox::SetExecHandler([this](Util::AlertBox& box) {
            boxes.push_back(box.windowTitle() + "|" + box.text() + "|" + QString::number(box.GetLevel()));
            return QMessageBox::Ok;
        });
        links->urls[HOMEPAGE_URL_menu] = "https://example.invalid/{locale}/home";
        links->urls[COLLECT_EMAIL_URL] = "https://example.invalid/collect?l={locale}";
    }

    void TearDown() override { Util::AlertBox::SetExecHandler(m_previousHandler); }

    /// The harness of a program started with the arguments, started.
    void Run(const QStringList& arguments)
    {
        m_application = std::make_unique<Testing::ScopedQApplication>(arguments);
        m_testing = std::make_unique<App::Testing>(m_lifetime);
        m_testing->initialize(customization, lookAndFeel, links);
        m_lifetime->start();
    }

    static QString DumpFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/glimmora-url-dump.csv";
    }

    std::shared_ptr<Testing::FakeCustomization> customization = std::make_shared<Testing::FakeCustomization>();
    std::shared_ptr<Testing::FakeLookAndFeel> lookAndFeel =
        std::make_shared<Testing::FakeLookAndFeel>(std::list<std::string>{"en_US", "fr_FR", "ru_RU"}, "en_US");
    std::shared_ptr<Testing::FakeLinks> links = std::make_shared<Testing::FakeLinks>(customization);
    std::vector<QString> boxes;
    QTemporaryDir folder;

    // Destroyed in this order: harness, then application.
    std::unique_ptr<Testing::ScopedQApplication> m_application;
    std::shared_ptr<App::LifetimeManager> m_lifetime = std::make_shared<App::LifetimeManager>();
    std::unique_ptr<App::Testing> m_testing;

private:
    Util::AlertBox::ExecHandler m_previousHandler;
};

TEST_F(UrlTestTest, DumpWritesEveryLinkOfEveryLocaleAndRestoresTheLocale)
{
    Testing::LogCapture log;
    Run({"--test-dump-urls", "--test-custom-locales=fr_FR,ru_RU"});
    EXPECT_EQ(ReadAll(DumpFile()), "ru_RU;HOMEPAGE_URL_menu;https://example.invalid/ru_RU/home;\n"
                                   "ru_RU;COLLECT_EMAIL_URL;https://example.invalid/collect?l=ru_RU;\n"
                                   "fr_FR;HOMEPAGE_URL_menu;https://example.invalid/fr_FR/home;\n"
                                   "fr_FR;COLLECT_EMAIL_URL;https://example.invalid/collect?l=fr_FR;\n");
    EXPECT_THAT(lookAndFeel->switches, ElementsAre("ru_RU", "fr_FR", "en_US"));
    EXPECT_THAT(customization->locales, ElementsAre("ru_RU", "fr_FR", "en_US"));
    EXPECT_EQ(lookAndFeel->GetCurrentLocale(), "en_US");
    EXPECT_THAT(log.Texts(google::GLOG_WARNING), Contains("Cannot find url HELP_URL_menufor module glimmora"));
    EXPECT_TRUE(links->opened.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UrlTestTest, NoSelectedLocaleWritesAnEmptyFile)
{
    Run({"--test-dump-urls", "--test-custom-locales=pl_PL"});
    EXPECT_TRUE(QFile::exists(DumpFile()));
    EXPECT_TRUE(ReadAll(DumpFile()).isEmpty());
    EXPECT_THAT(lookAndFeel->switches, ElementsAre("en_US"));
}

TEST_F(UrlTestTest, UnopenableDumpShowsTheErrorBoxAndStillLogs)
{
    // A data folder below a plain file cannot be made.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folder.filePath("blocker/data").toLocal8Bit());
    const QString log = folder.filePath("urls.log");
    Run({"--test-open-urls", "--test-log-urls=" + log});
    qputenv("XDG_DATA_HOME", previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith("Config test error|Can't open file to dump: " + folder.filePath("blocker/data")));
    EXPECT_TRUE(boxes[0].endsWith("glimmora-url-dump.csv|1"));
    EXPECT_TRUE(lookAndFeel->switches.empty());
    QDesktopServices::openUrl(QUrl("https://example.invalid/after"));
    EXPECT_EQ(ReadAll(log), "https://example.invalid/after\n");
}

TEST_F(UrlTestTest, LoggedUrlsAreWrittenOneALineInOrderToAnEmptiedFile)
{
    const QString log = folder.filePath("urls.log");
    QFile old(log);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content\n");
    old.close();
    Run({"--test-log-urls=" + log});
    EXPECT_TRUE(ReadAll(log).isEmpty());
    QDesktopServices::openUrl(QUrl("https://example.invalid/one"));
    QDesktopServices::openUrl(QUrl("http://example.invalid/two?x=1"));
    QDesktopServices::openUrl(QUrl("mailto:nobody@example.invalid"));
    QDesktopServices::openUrl(QUrl("https://example.invalid/three"));
    EXPECT_EQ(ReadAll(log),
              "https://example.invalid/one\nhttp://example.invalid/two?x=1\nhttps://example.invalid/three\n");
}

TEST_F(UrlTestTest, UnopenableUrlLogIsReportedOnceAndUrlsAreDropped)
{
    Testing::LogCapture capture;
    const QString log = folder.filePath("missing/urls.log");
    Run({"--test-log-urls=" + log});
    QDesktopServices::openUrl(QUrl("https://example.invalid/one"));
    QDesktopServices::openUrl(QUrl("https://example.invalid/two"));
    EXPECT_FALSE(QFile::exists(log));
    int reports = 0;
    for (const std::string& warning : capture.Texts(google::GLOG_WARNING))
        if (warning.find("Cannot open the URL log " + log.toStdString()) != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

// The only test that opens URLs: the schedule of the process starts 10 s
// after the first start hook and never goes back.
TEST_F(UrlTestTest, OpenUrlsWritesTheFileThenOpensEveryUrlAfterTenSeconds)
{
    links->openThroughDesktopServices = true;
    const QString log = folder.filePath("opened.log");
    QElapsedTimer timer;
    timer.start();
    Run({"--test-open-urls", "--test-open-urls-delay=0", "--test-custom-locales=en_US", "--test-log-urls=" + log});
    EXPECT_EQ(ReadAll(DumpFile()), "en_US;HOMEPAGE_URL_menu;https://example.invalid/en_US/home;\n"
                                   "en_US;COLLECT_EMAIL_URL;https://example.invalid/collect?l=en_US;\n");
    ASSERT_TRUE(Testing::WaitFor([&] { return links->opened.size() == 2; }, 20000));
    // A coarse timer (Qt's default for this interval) may fire up to 5 % early.
    EXPECT_GE(timer.elapsed(), 9400);
    EXPECT_EQ(links->opened,
              (std::vector<QString>{"https://example.invalid/en_US/home", "https://example.invalid/collect?l=en_US"}));
    // The log handler was in place before the first URL opened.
    EXPECT_EQ(ReadAll(log), "https://example.invalid/en_US/home\nhttps://example.invalid/collect?l=en_US\n");
}

TEST_F(UrlTestTest, NullManagersAreRefused)
{
    EXPECT_THROW(App::UrlTest(nullptr, lookAndFeel, links), std::logic_error);
    EXPECT_THROW(App::UrlTest(customization, nullptr, links), std::logic_error);
    EXPECT_THROW(App::UrlTest(customization, lookAndFeel, nullptr), std::logic_error);
}

/// The value of --test-crash-after the child is given.
struct CrashDelay
{
    const char* name;
    const char* argument;
};

class CrashAfterTest : public ::testing::TestWithParam<CrashDelay>
{};

TEST_P(CrashAfterTest, ChildEndsBySigsegvAndTheNextTrackerListsItsSession)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizer must leave the crash to the process.
    environment.insert("ASAN_OPTIONS", "handle_segv=0:detect_leaks=0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(Testing::TestProgram(),
                {"--harness-child", QStringLiteral("--test-crash-after=") + GetParam().argument});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(30000));
    const std::string session = child.readLine().trimmed().toStdString();
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(child.exitCode(), SIGSEGV);

    Testing::ScopedQApplication application;
    App::CrashTracker tracker(QCoreApplication::instance());
    EXPECT_THAT(tracker.BadSessionsList(), Contains(session));
}

INSTANTIATE_TEST_SUITE_P(Delays, CrashAfterTest,
                         ::testing::Values(CrashDelay{"HundredMs", "100"},
                                           CrashDelay{"NotANumberIsZero", "notanumber"}),
                         Testing::RowName());

} // namespace
