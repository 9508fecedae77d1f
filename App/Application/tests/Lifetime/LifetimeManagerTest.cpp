// Start, vetoable quit and restart.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/Lifetime/LifetimeObserver.h"
#include "ZQtUtil/AlertBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

class RecordingLifetime : public App::LifetimeManager
{
public:
    int quits = 0;

protected:
    void quitImpl() override { ++quits; }
};

class Recorder : public App::LifetimeObserver
{
public:
    Recorder(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void onStarted() override { m_journal.push_back(m_name + " started"); }
    void onQuitRequested(const std::function<void()>& cancel) override
    {
        m_journal.push_back(m_name + " asked");
        if (veto)
            cancel();
    }
    void onQuitting() override { m_journal.push_back(m_name + " quitting"); }

    bool veto = false;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class LifetimeManagerTest : public ::testing::Test
{
protected:
    std::vector<std::string> journal;
    RecordingLifetime lifetime;
};

TEST_F(LifetimeManagerTest, StartPublishesOnceAndRunsCallbacksAfterEarlierObservers)
{
    Recorder first("first", journal);
    lifetime.RegisterEventHandler(&first);
    lifetime.addOnStartCallback([this] { journal.push_back("callback"); });
    lifetime.addOnStartCallback(std::function<void()>()); // ignored
    Recorder second("second", journal);
    lifetime.RegisterEventHandler(&second);

    EXPECT_FALSE(lifetime.isStarted());
    lifetime.start();
    EXPECT_TRUE(lifetime.isStarted());
    EXPECT_EQ(journal, (std::vector<std::string>{"first started", "callback", "second started"}));

    journal.clear();
    lifetime.start();
    EXPECT_TRUE(journal.empty());
    lifetime.UnregisterEventHandler(&first);
    lifetime.UnregisterEventHandler(&second);
}

TEST_F(LifetimeManagerTest, CallbacksAddedDuringOrAfterTheStartNeverRun)
{
    lifetime.addOnStartCallback([this] {
        journal.push_back("outer");
        lifetime.addOnStartCallback([this] { journal.push_back("inner"); });
    });
    lifetime.start();
    lifetime.addOnStartCallback([this] { journal.push_back("late"); });
    lifetime.start();
    EXPECT_EQ(journal, std::vector<std::string>{"outer"});
}

TEST_F(LifetimeManagerTest, OneVetoStopsTheQuitButEveryObserverIsAsked)
{
    Recorder first("first", journal);
    Recorder vetoing("vetoing", journal);
    Recorder last("last", journal);
    vetoing.veto = true;
    for (Recorder* r : {&first, &vetoing, &last})
        lifetime.RegisterEventHandler(r);

    EXPECT_FALSE(lifetime.tryToQuit());
    EXPECT_EQ(journal, (std::vector<std::string>{"first asked", "vetoing asked", "last asked"}));
    EXPECT_FALSE(lifetime.isQuitting());
    EXPECT_EQ(lifetime.quits, 0);

    vetoing.veto = false;
    journal.clear();
    EXPECT_TRUE(lifetime.tryToQuit());
    EXPECT_TRUE(lifetime.isQuitting());
    EXPECT_EQ(lifetime.quits, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first asked", "vetoing asked", "last asked", "first quitting",
                                                 "vetoing quitting", "last quitting"}));
    for (Recorder* r : {&first, &vetoing, &last})
        lifetime.UnregisterEventHandler(r);
}

TEST_F(LifetimeManagerTest, RegisteringTwiceAndUnregisteringOnceLeavesItUnregistered)
{
    Recorder observer("o", journal);
    lifetime.RegisterEventHandler(&observer);
    lifetime.RegisterEventHandler(&observer);
    lifetime.UnregisterEventHandler(&observer);
    lifetime.start();
    EXPECT_TRUE(journal.empty());
}

// Answers the restart question; records what it was asked.
class AlertAnswer
{
public:
    explicit AlertAnswer(QMessageBox::StandardButton answer)
    {
        m_previous = Util::AlertBox::SetExecHandler([this, answer](Util::AlertBox& box) {
            ++shown;
            title = box.windowTitle();
            text = box.text();
            level = box.GetLevel();
            buttons = box.standardButtons();
            return answer;
        });
    }
    ~AlertAnswer() { Util::AlertBox::SetExecHandler(m_previous); }

    int shown = 0;
    QString title;
    QString text;
    Util::AlertBox::Level level = Util::AlertBox::Error;
    QMessageBox::StandardButtons buttons;

private:
    Util::AlertBox::ExecHandler m_previous;
};

TEST_F(LifetimeManagerTest, DecliningTheRestartQuestionAsksNoObserver)
{
    int argc = 1;
    char name[] = "ApplicationTests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Recorder observer("o", journal);
    lifetime.RegisterEventHandler(&observer);
    AlertAnswer answer(QMessageBox::Cancel);

    EXPECT_FALSE(lifetime.tryToRestart(App::AskUser, QPixmap(), QString()));
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(answer.title, QStringLiteral("Attention"));
    EXPECT_EQ(answer.text, QStringLiteral("<b>This will restart the application.</b><br>Do you want to continue?"));
    EXPECT_EQ(answer.level, Util::AlertBox::Information);
    EXPECT_EQ(answer.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(journal.empty());
    lifetime.UnregisterEventHandler(&observer);
}

// Runs a restart whose new instance writes its arguments to a file and
// returns them.
class RestartTest : public LifetimeManagerTest
{
protected:
    void SetUp() override { m_app = std::make_unique<QApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

    QStringList RestartAndReadArguments(App::WorkingMode mode, const QString& arguments, bool expectLaunch = true)
    {
        const QString file = m_dir.filePath(QStringLiteral("arguments.txt"));
        QFile::remove(file);
        qputenv("ORVANE_TEST_ARGS_FILE", QFile::encodeName(file));
        const bool launched = lifetime.tryToRestart(mode, QPixmap(), arguments);
        qunsetenv("ORVANE_TEST_ARGS_FILE");
        EXPECT_EQ(launched, expectLaunch);
        if (!launched)
            return {};
        QElapsedTimer timer;
        timer.start();
        // The new instance writes the file and ends; wait for the whole file.
        QByteArray content;
        while (timer.elapsed() < 20000) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly)) {
                content = in.readAll();
                if (content.endsWith('\n') || (arguments.isEmpty() && timer.elapsed() > 1000))
                    break;
            }
            QThread::msleep(20);
        }
        QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QTemporaryDir m_dir;

private:
    int m_argc = 1;
    char m_name[20] = "ApplicationTests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

TEST_F(RestartTest, TheNewInstanceReceivesExactlyTheArgumentsGiven)
{
    struct Case
    {
        const char* name;
        QString arguments;
        QStringList expected;
    };
    const Case cases[] = {
        {"two plain", QStringLiteral("a b"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"quoted blank",
         QStringLiteral("--open \"my photo.jpg\""),
         {QStringLiteral("--open"), QStringLiteral("my photo.jpg")}},
        {"ipc action",
         QStringLiteral("--ipc-started-for-action=LinkHelper:magiclink"),
         {QStringLiteral("--ipc-started-for-action=LinkHelper:magiclink")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RestartAndReadArguments(App::DoNotAsk, c.arguments), c.expected);
    }
    EXPECT_EQ(lifetime.quits, 3);
}

TEST_F(RestartTest, ConfirmedRestartWithoutArgumentsLaunchesTheProgramAlone)
{
    AlertAnswer answer(QMessageBox::Ok);
    EXPECT_EQ(RestartAndReadArguments(App::AskUser, QString()), QStringList());
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(lifetime.quits, 1);
}

TEST_F(RestartTest, AVetoedQuitLaunchesNothing)
{
    Recorder vetoing("vetoing", journal);
    vetoing.veto = true;
    lifetime.RegisterEventHandler(&vetoing);
    EXPECT_EQ(RestartAndReadArguments(App::DoNotAsk, QStringLiteral("x"), false), QStringList());
    EXPECT_EQ(lifetime.quits, 0);
    lifetime.UnregisterEventHandler(&vetoing);
}

} // namespace
