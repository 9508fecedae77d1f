// Sessions of the crash tracker across runs and processes.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/CrashTracker/CrashTracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

class CrashTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
        QFile::remove(App::CrashTracker::SessionFilePath());
    }
    void TearDown() override
    {
        QFile::remove(App::CrashTracker::SessionFilePath());
        m_app.reset();
    }

    static QSettings SessionFile() { return QSettings(App::CrashTracker::SessionFilePath(), QSettings::IniFormat); }

    static QString OwnKey() { return QString::number(QCoreApplication::applicationPid()); }

private:
    int m_argc = 1;
    char m_name[20] = "ApplicationTests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

TEST_F(CrashTrackerTest, TheSessionFileLiesInTheUsersDataFolderWithOneEntryPerProcess)
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                             + QStringLiteral("/Orvane/glimmora 1.0.0/ApplicationTests.ini");
    EXPECT_EQ(App::CrashTracker::SessionFilePath(), expected);
    EXPECT_TRUE(expected.startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QLatin1Char('/')));

    {
        App::CrashTracker tracker(QCoreApplication::instance());
        EXPECT_FALSE(tracker.HasUnreportedCrash());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}-\\d{6}-[1-9]\\d{5}$"))
                        .match(QString::fromStdString(tracker.SessionId()))
                        .hasMatch())
            << tracker.SessionId();

        QFile file(expected);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains(OwnKey() + QLatin1Char('=') + QString::fromStdString(tracker.SessionId())))
            << text.toStdString();
        EXPECT_EQ(SessionFile().allKeys(), QStringList{OwnKey()});
    }
    // The destructor closed the session.
    EXPECT_TRUE(SessionFile().allKeys().isEmpty());
}

TEST_F(CrashTrackerTest, AKilledChildLeavesItsSessionAndTheNextTrackerReportsItOnce)
{
    std::string childSession;
    {
        Testing::ChildProgram child({QStringLiteral("--crash-tracker-child")});
        childSession = child.ReadLine();
        ASSERT_FALSE(childSession.empty());
        child.Kill(); // SIGKILL: no destructor runs
    }
    {
        App::CrashTracker tracker(QCoreApplication::instance());
        EXPECT_TRUE(tracker.HasUnreportedCrash());
        EXPECT_EQ(tracker.BadSessionsList(), std::deque<std::string>{childSession});
        EXPECT_EQ(SessionFile().allKeys(), QStringList{OwnKey()});
    }
    App::CrashTracker next(QCoreApplication::instance());
    EXPECT_FALSE(next.HasUnreportedCrash());
}

TEST_F(CrashTrackerTest, TheSessionOfARunningInstanceSurvivesAndClearHistoryKeepsIt)
{
    Testing::ChildProgram child({QStringLiteral("--crash-tracker-child")});
    const std::string childSession = child.ReadLine();
    ASSERT_FALSE(childSession.empty());
    {
        // A dead entry beside the running child's.
        QSettings file = SessionFile();
        file.setValue(QStringLiteral("999999999"), QStringLiteral("dead-session"));
    }
    App::CrashTracker tracker(QCoreApplication::instance());
    EXPECT_EQ(tracker.BadSessionsList(), std::deque<std::string>{"dead-session"});
    EXPECT_EQ(SessionFile().allKeys().size(), 2); // the child's and ours

    {
        // Another dead entry appears while this instance runs.
        QSettings file = SessionFile();
        file.setValue(QStringLiteral("999999998"), QStringLiteral("dead-later"));
    }
    tracker.ClearHistory();
    EXPECT_FALSE(tracker.HasUnreportedCrash());
    QSettings file = SessionFile();
    const QString childKey = QString::number(child.ProcessId());
    EXPECT_EQ(file.allKeys(), QStringList{childKey});
    EXPECT_EQ(file.value(childKey).toString().toStdString(), childSession);
}

TEST_F(CrashTrackerTest, InterruptingTakesOverAnotherSessionOnce)
{
    App::CrashTracker tracker(QCoreApplication::instance());
    {
        QSettings file = SessionFile();
        file.setValue(QStringLiteral("4242"), QStringLiteral("other-session"));
    }
    tracker.InterruptSession(4242);
    EXPECT_EQ(tracker.InterruptedSessions(), std::deque<std::string>{"other-session"});
    EXPECT_FALSE(SessionFile().contains(QStringLiteral("4242")));

    Testing::LogCapture log;
    tracker.InterruptSession(4242);
    EXPECT_EQ(tracker.InterruptedSessions().size(), 1u);
    EXPECT_EQ(log.Texts(google::GLOG_WARNING),
              std::vector<std::string>{"The interrupted process does not have an open session"});
}

TEST_F(CrashTrackerTest, StopSessionThenDestructionLeavesNoEntry)
{
    {
        App::CrashTracker tracker(QCoreApplication::instance());
        tracker.StopSession();
        EXPECT_TRUE(SessionFile().allKeys().isEmpty());
    }
    EXPECT_TRUE(SessionFile().allKeys().isEmpty());
}

TEST_F(CrashTrackerTest, TwoTrackersOfTheSameSecondDifferInTheRandomPart)
{
    // Drawn from the system-seeded generator, not from the millisecond: ten
    // pairs made back to back collide with a chance of about 1 in 90000.
    for (int i = 0; i < 10; ++i) {
        App::CrashTracker a(QCoreApplication::instance());
        App::CrashTracker b(QCoreApplication::instance());
        EXPECT_NE(a.SessionId(), b.SessionId());
    }
}

} // namespace
