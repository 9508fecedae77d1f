#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/StatisticsEventHandler.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/ApplicationTrackerWrapper.h"

#include "App/Application/Application.h"
#include "App/Application/CrashTracker/ICrashTracker.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "LaunchModeResolver/ILaunchTypeProcessor.h"
#include "Tracking/GeneralOrvaneTracker.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <memory>

using namespace Orvane;
using Glimmora::StatisticsEventHandler;

namespace {

class SinkCrashTracker : public App::ICrashTracker
{
public:
    bool HasUnreportedCrash() const override { return false; }
    void ClearHistory() override {}
    void StopSession() override {}
    void InterruptSession(uint64_t) override {}
    std::string SessionId() const override { return "current"; }
    std::deque<std::string> BadSessionsList() const override { return badSessions; }
    std::deque<std::string> InterruptedSessions() const override { return {}; }

    std::deque<std::string> badSessions;
};

class SinkLaunchType : public App::ILaunchTypeProcessor
{
public:
    int getApplicationLaunchType() const override { return launchType; }
    int getProductLaunchType() const override { return launchType; }

    int launchType = 2;
};

class SinkLookAndFeel : public App::ILookAndFeelManager
{
public:
    void Initialize(const std::string&, const std::string&) override {}
    const std::string& GetCurrentLocale() const override { return locale; }
    const std::list<std::string>& GetLocales() const override { return names; }
    const std::list<std::string>& GetThemes() const override { return names; }
    void SetLocale(const std::string& value) override { locale = value; }
    void SetTheme(const std::string&) override {}
    const std::string& GetCurrentTheme() const override { return locale; }
    std::string GetLocalizedThemeName(const std::string& theme) const override { return theme; }
    void ApplyTheme(const ThemeDescription&) override {}
    std::string GetUnitedStylesheet() override { return {}; }
    std::string GetDefaultLocale() const override { return locale; }
    void RegisterObserver(App::ILookAndFeelObserver*) override {}
    void UnregisterObserver(App::ILookAndFeelObserver*) override {}

    std::string locale = "en_US";
    std::list<std::string> names;
};

/// Sends events the way the editor's widgets do, on the connector.
class SinkEventSender : public QObject
{
    Q_OBJECT

public:
    SinkEventSender()
    {
        using Ids = Glimmora::GlimmoraInt::IObjectsConnectorID;
        Util::ObjectsConnector::registerEmitter(
            Ids::TRACK_EVENT_STRING, this, SIGNAL(event(const std::string&, const PhotoCore::ParamListString&)), false);
        Util::ObjectsConnector::registerEmitter(
            Ids::TRACK_EVENT_STRING_VIEW, this,
            SIGNAL(eventView(std::string_view, const PhotoCore::ParamListStringView&)), false);
    }

signals:
    void event(const std::string& name, const PhotoCore::ParamListString& parameters);
    void eventView(std::string_view name, const PhotoCore::ParamListStringView& parameters);
};

/// A sink over the application's services, with its tracker writing into a
/// dump file of the test's own; Events() runs what was forwarded and reads
/// the file.
class StatisticsSinkTest : public ::testing::Test
{
protected:
    StatisticsSinkTest()
    {
        app().SetContext<App::ICrashTracker>(crashes);
        app().SetContext<App::ILaunchTypeProcessor>(launch);
        app().SetContext<App::ILookAndFeelManager>(lookAndFeel);
        sink = std::make_unique<StatisticsEventHandler>();
        dump = folder.filePath("events.jsonl");
    }

    ~StatisticsSinkTest() override
    {
        sink.reset();
        app().SetContext<App::ICrashTracker>(nullptr);
        app().SetContext<App::ILaunchTypeProcessor>(nullptr);
        app().SetContext<App::ILookAndFeelManager>(nullptr);
    }

    static App::Application& app() { return *static_cast<App::Application*>(QCoreApplication::instance()); }

    /// Enabled, writing into the dump file, and with the start events sent.
    void EnableWithDump()
    {
        sink->setEnabled(true);
        sink->SetStatisticDumpFilePath(dump.toStdString());
        QCoreApplication::processEvents();
    }

    QList<QJsonObject> Events()
    {
        QCoreApplication::processEvents();
        QFile file(dump);
        QList<QJsonObject> events;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    events.append(QJsonDocument::fromJson(line).object());
        return events;
    }

    QStringList Names()
    {
        QStringList names;
        for (const QJsonObject& event : Events())
            names.append(event["event"].toString());
        return names;
    }

    QTemporaryDir folder;
    QString dump;
    std::shared_ptr<SinkCrashTracker> crashes = std::make_shared<SinkCrashTracker>();
    std::shared_ptr<SinkLaunchType> launch = std::make_shared<SinkLaunchType>();
    std::shared_ptr<SinkLookAndFeel> lookAndFeel = std::make_shared<SinkLookAndFeel>();
    std::unique_ptr<StatisticsEventHandler> sink;
};

TEST_F(StatisticsSinkTest, AOnceEventIsSentOncePerParametersUntilTheCacheIsReset)
{
    // The start event of this run would go to the file as well: it is sent
    // first, so the once-events are counted after it.
    EnableWithDump();
    const int before = Events().size();

    sink->TrackOnceEventString("ONCE", {{"A", "1"}});
    sink->TrackOnceEventString("ONCE", {{"A", "1"}});
    sink->TrackOnceEventString("ONCE", {{"A", "2"}});
    sink->ResetCache();
    sink->TrackOnceEventString("ONCE", {{"A", "1"}});

    EXPECT_EQ(Names().mid(before), (QStringList{"ONCE", "ONCE", "ONCE"}));
}

TEST_F(StatisticsSinkTest, EnablingTwiceSendsTheCrashedRunsAndTheStartOnce)
{
    crashes->badSessions = {"first", "second"};
    sink->SetStatisticDumpFilePath(dump.toStdString());
    sink->setEnabled(true);
    sink->setEnabled(true);

    const QList<QJsonObject> events = Events();
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0]["event"].toString(), Tracking::GeneralOrvaneTracker::APP_FAILED);
    EXPECT_EQ(events[0]["parameters"].toObject()["SID"].toString(), "first");
    EXPECT_EQ(events[0]["parameters"].toObject()["EXCEPTION_TYPE"].toString(), "");
    EXPECT_EQ(events[1]["parameters"].toObject()["SID"].toString(), "second");
    EXPECT_EQ(events[2]["event"].toString(), Tracking::GeneralOrvaneTracker::APP_EVERY_START);
    EXPECT_EQ(events[2]["parameters"].toObject()["APP_LANGUAGE"].toString(), "en_US");
}

TEST_F(StatisticsSinkTest, AfterDisablingOnlyTheConnectorsEventsStop)
{
    EnableWithDump();
    SinkEventSender sender;
    const int before = Events().size();

    sink->setEnabled(false);
    emit sender.event("FROM_CONNECTOR", {});
    sink->TrackEventString("DIRECT", {});

    EXPECT_EQ(Names().mid(before), QStringList{"DIRECT"});
}

TEST_F(StatisticsSinkTest, AViewEventArrivesLikeTheSameStringEvent)
{
    EnableWithDump();
    SinkEventSender sender;
    const int before = Events().size();
    const std::string key = "KEY";

    emit sender.event("SAME", {{"KEY", "value"}});
    emit sender.eventView(std::string_view("SAME"), {{std::string_view(key), "value"}});

    const QList<QJsonObject> events = Events().mid(before);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], events[1]);
}

TEST_F(StatisticsSinkTest, CloseOnANeverEnabledSinkSendsNothing)
{
    sink->close();
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(StatisticsSinkTest, TheWrapperHandsFrameworkEventsToTheSink)
{
    boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> wrapper = Glimmora::ApplicationTrackerWrapper::Create();
    auto wrapped = dynamic_cast<Glimmora::ApplicationTrackerWrapper&>(*wrapper).GetStatisticsEventHandler();
    wrapped->SetStatisticDumpFilePath(dump.toStdString());

    EXPECT_TRUE(wrapper->TrackEvent("FRAMEWORK", {}));

    EXPECT_EQ(Names(), QStringList{"FRAMEWORK"});
}

} // namespace

#include "StatisticsEventHandlerTest.moc"
