// The application object: registry, naming, links manager, event filter.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Application.h"
#include "App/Application/Details/ApplicationIdentifiers.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/Managers/DirectCallGateway.h"
#include "App/Application/Managers/TopManagerObserver.h"
#include "App/Application/Startup/ISplash.h"
#include "AppKernel/CustomizationManager.h"
#include "AppKernel/ILinksManager.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "XylOS/AppMutexLocker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ScopedApplication;

// The receiver class whose timer events are held back while the mouse drags.
namespace WebCore {
class SharedTimerQt : public QObject
{
    Q_OBJECT
public:
    int timers = 0;

protected:
    void timerEvent(QTimerEvent*) override { ++timers; }
};
} // namespace WebCore

namespace {

// Stands in for the look-and-feel manager, which the links manager only needs
// to be present.
class ILookAndFeelStandIn
{
public:
    virtual ~ILookAndFeelStandIn() = default;
};

std::shared_ptr<App::ILookAndFeelManager> AnyLookAndFeel()
{
    auto holder = std::make_shared<ILookAndFeelStandIn>();
    return std::shared_ptr<App::ILookAndFeelManager>(holder, reinterpret_cast<App::ILookAndFeelManager*>(holder.get()));
}

std::shared_ptr<App::CustomizationManager> MakeCustomization(const std::string& name, Core::Version version)
{
    App::CustomizationManager::Description description;
    description.productName = name;
    description.version = version;
    description.moduleName = "Glimmora";
    description.productId = "GLM";
    return std::make_shared<App::CustomizationManager>(description);
}

class LinksObserver : public App::TopManagerObserver
{
public:
    using App::TopManagerObserver::OnContextChanged;
    void OnContextChanged(const std::shared_ptr<App::ILinksManager>& newManager,
                          const std::shared_ptr<App::ILinksManager>&) override
    {
        told.push_back(newManager.get());
    }
    std::vector<App::ILinksManager*> told;
};

class ApplicationObjectTest : public ::testing::Test
{
protected:
    std::shared_ptr<App::LifetimeManager> lifetime = std::make_shared<App::LifetimeManager>();
};

TEST_F(ApplicationObjectTest, IsTheRunningApplicationAndHoldsTheConstructorsManagers)
{
    ScopedApplication app(lifetime);
    auto* found = qobject_cast<App::Application*>(QCoreApplication::instance());
    ASSERT_EQ(found, &*app);
    EXPECT_STREQ(found->metaObject()->className(), "Orvane::App::Application");
    EXPECT_EQ(found->qt_metacast("ITopManager"), static_cast<App::ITopManager*>(found));
    EXPECT_EQ(qobject_cast<App::ITopManager*>(found), static_cast<App::ITopManager*>(found));

    EXPECT_EQ(app->GetContext<App::ILifetimeManager>(), lifetime);
    EXPECT_TRUE(std::dynamic_pointer_cast<ExternalStimulus::DirectCallGateway>(app->GetExternalStimulusGateway()));
    EXPECT_FALSE(app->GetSettingsManager());
    EXPECT_FALSE(app->GetCrashTracker());
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
}

// A manager stored by this library is found by code compiled into the test
// program, and the other way round.
TEST_F(ApplicationObjectTest, ManagersCrossLibraryBoundaries)
{
    ScopedApplication app(lifetime);
    auto settings = std::make_shared<App::MemorySettingsManager>();
    app->SetContext<App::IApplicationSettingsManager>(settings);
    app->SetContext<App::IProductSettingsManager>(settings);
    EXPECT_EQ(app->GetSettingsManager(), settings);
    EXPECT_EQ(app->GetProductSettingsManager(), settings);

    auto customization = MakeCustomization("Glimmora", Core::Version(1, 2));
    app->SetCustomizationManager(customization);
    EXPECT_EQ(app->GetContext<App::ICustomizationManager>(), customization);
}

TEST_F(ApplicationObjectTest, TheApplicationLockIsHeldForTheApplicationsLife)
{
    {
        ScopedApplication app(lifetime, true);
        Util::AppMutexLocker other(App::Identifiers::Application);
        EXPECT_FALSE(other.TryLockAppMutex());
    }
    Util::AppMutexLocker after(App::Identifiers::Application);
    EXPECT_TRUE(after.TryLockAppMutex());
}

TEST_F(ApplicationObjectTest, WithoutTheAppMutexNoLockIsTaken)
{
    ScopedApplication app(lifetime, false);
    Util::AppMutexLocker other(App::Identifiers::Application);
    EXPECT_TRUE(other.TryLockAppMutex());
}

TEST_F(ApplicationObjectTest, ACustomizationManagerNamesTheApplicationAndLogsVersionAndBuild)
{
    ScopedApplication app(lifetime);
    LogCapture log;
    const int verbosity = FLAGS_v;
    FLAGS_v = 0;
    auto customization = MakeCustomization("Glimmora", Core::Version(3, 2, 0, 118));
    app->SetCustomizationManager(customization);

    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Glimmora"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("3.2.0.118"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Orvane"));
    const std::vector<std::string> info = log.Texts(google::GLOG_INFO);
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0], "Product Version: 3.2.0.118");
    EXPECT_EQ(info[1].rfind("FFmpeg version: ", 0), 0u);
    EXPECT_EQ(info[2].rfind("Build commit: ", 0), 0u);

    // The same manager again: nothing.
    log.Clear();
    app->SetCustomizationManager(customization);
    EXPECT_TRUE(log.Lines().empty());

    // Another one renames and logs again, with the verbosity line at level 2.
    FLAGS_v = 2;
    app->SetCustomizationManager(MakeCustomization("Glimmora Next", Core::Version(4)));
    FLAGS_v = verbosity;
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Glimmora Next"));
    const std::vector<std::string> again = log.Texts(google::GLOG_INFO);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0], "Product Version: 4.0");
    EXPECT_EQ(again[3], "Verbose logging enabled. Level=2");
}

const std::vector<std::string> kLinksErrorLines{
    "###############################################################",
    "### Deprecated. SetLinksManager before use GetLinksManager! ###",
    "###############################################################",
};

TEST_F(ApplicationObjectTest, WithoutALinksManagerTheFirstGetLogsAndBuildsTheDefault)
{
    ScopedApplication app(lifetime);
    auto settings = std::make_shared<App::MemorySettingsManager>();
    app->SetCustomizationManager(MakeCustomization("Glimmora", Core::Version(1)));
    app->SetLookAndFeel(AnyLookAndFeel());
    app->SetContext<App::IMailSettingsManager>(settings);
    app->SetContext<App::IProductSettingsManager>(settings);
    LinksObserver observer;
    app->RegisterEventHandler(&observer);

    LogCapture log;
    const std::shared_ptr<App::ILinksManager> links = app->GetLinksManager();
    ASSERT_TRUE(links);
    EXPECT_EQ(log.Texts(google::GLOG_ERROR), kLinksErrorLines);
    EXPECT_EQ(observer.told, std::vector<App::ILinksManager*>{links.get()});

    log.Clear();
    EXPECT_EQ(app->GetLinksManager(), links);
    EXPECT_TRUE(log.Texts(google::GLOG_ERROR).empty());
    // No links file in the test installation: keys have no address.
    EXPECT_TRUE(app->GetUrl(HOMEPAGE_URL).isEmpty());
    app->UnregisterEventHandler(&observer);
}

TEST_F(ApplicationObjectTest, WithoutTheProductSettingsTheDefaultLinksManagerCannotBeBuilt)
{
    ScopedApplication app(lifetime);
    auto settings = std::make_shared<App::MemorySettingsManager>();
    app->SetCustomizationManager(MakeCustomization("Glimmora", Core::Version(1)));
    app->SetLookAndFeel(AnyLookAndFeel());
    app->SetContext<App::IMailSettingsManager>(settings);

    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        try {
            app->GetLinksManager();
            ADD_FAILURE() << "GetLinksManager built a links manager without product settings";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "NotNull can not initialized by null");
        }
        EXPECT_EQ(log.Texts(google::GLOG_ERROR), kLinksErrorLines);
        EXPECT_FALSE(app->GetContext<App::ILinksManager>());
    }
}

TEST_F(ApplicationObjectTest, AMissingInstallerSettingsManagerIsNoObstacle)
{
    ScopedApplication app(lifetime);
    auto settings = std::make_shared<App::MemorySettingsManager>();
    app->SetCustomizationManager(MakeCustomization("Glimmora", Core::Version(1)));
    app->SetLookAndFeel(AnyLookAndFeel());
    app->SetContext<App::IMailSettingsManager>(settings);
    app->SetContext<App::IProductSettingsManager>(settings);
    LogCapture log;
    EXPECT_TRUE(app->GetLinksManager());
}

TEST_F(ApplicationObjectTest, DaysPassedCountsFromTheFirstStart)
{
    ScopedApplication app(lifetime);
    EXPECT_EQ(app->GetDaysPassed(), 0); // no product settings at all

    auto settings = std::make_shared<App::MemorySettingsManager>();
    app->SetContext<App::IProductSettingsManager>(settings);
    EXPECT_EQ(app->GetDaysPassed(), 0);

    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    settings->SetString("DateOfFirstStart", yesterday.toString(Qt::TextDate).toStdString());
    EXPECT_EQ(app->GetDaysPassed(), 1);
    settings->SetString("DateOfFirstStart",
                        QDateTime::currentDateTime().addDays(-30).toString(Qt::TextDate).toStdString());
    EXPECT_EQ(app->GetDaysPassed(), 30);
    settings->SetString("DateOfFirstStart", "not a date");
    EXPECT_EQ(app->GetDaysPassed(), 0);
}

class SplashProbe : public App::ISplash
{
public:
    void Show() override {}
    void Hide() override { ++hides; }
    void SetText(const QString&) override {}
    void SetTextColor(const QColor&) override {}
    void SetFont(const QFont&) override {}
    int hides = 0;
};

TEST_F(ApplicationObjectTest, TheSplashIsHandedOverUntilTheStart)
{
    ScopedApplication app(lifetime);
    auto splash = std::make_shared<SplashProbe>();
    app->SetSplash(splash);
    EXPECT_EQ(app->GetSplash(), splash);

    lifetime->start();
    EXPECT_EQ(splash->hides, 1);
    EXPECT_FALSE(app->GetSplash());
    app->SetSplash(std::make_shared<SplashProbe>());
    EXPECT_FALSE(app->GetSplash());
}

// Counts its timer events; its class name is not the held-back one.
class OtherTimer : public QObject
{
public:
    int timers = 0;

protected:
    void timerEvent(QTimerEvent*) override { ++timers; }
};

// Delivers one event through the application's notify.
bool Deliver(QObject* receiver, QEvent* event)
{
    return QCoreApplication::instance()->notify(receiver, event);
}

TEST_F(ApplicationObjectTest, TimersOfTheWebCoreClassWaitWhileTheMouseDrags)
{
    ScopedApplication app(lifetime);
    WebCore::SharedTimerQt timerObject;
    OtherTimer otherTimers;
    QObject plain;

    struct Step
    {
        const char* name;
        QEvent::Type mouse; // delivered before the timer
        bool delivered;
    };
    const Step steps[] = {
        {"press without move", QEvent::MouseButtonPress, true},
        {"move with button held", QEvent::MouseMove, false},
        {"another move", QEvent::MouseMove, false},
        {"release", QEvent::MouseButtonRelease, true},
        {"move without button", QEvent::MouseMove, true},
        {"double click", QEvent::MouseButtonDblClick, true},
        {"move after double click", QEvent::MouseMove, false},
        {"release again", QEvent::MouseButtonRelease, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QMouseEvent mouse(step.mouse, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        Deliver(&plain, &mouse);
        const int before = timerObject.timers;
        QTimerEvent timer(1);
        const bool result = Deliver(&timerObject, &timer);
        EXPECT_EQ(timerObject.timers - before, step.delivered ? 1 : 0);
        if (!step.delivered) {
            EXPECT_FALSE(result);
        }
        // Other receivers always get their timers.
        const int otherBefore = otherTimers.timers;
        QTimerEvent other(2);
        Deliver(&otherTimers, &other);
        EXPECT_EQ(otherTimers.timers - otherBefore, 1);
    }
}

class Thrower : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(e);
    }
};

TEST_F(ApplicationObjectTest, AnExceptionFromEventDeliveryIsLoggedAndRethrown)
{
    ScopedApplication app(lifetime);
    Thrower thrower;
    QEvent event(QEvent::User);
    LogCapture log;
    EXPECT_THROW(Deliver(&thrower, &event), std::runtime_error);
    const std::vector<std::string> errors = log.Texts(google::GLOG_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& text = errors[0];
    EXPECT_EQ(text.rfind("Exception has been caught in event processing\n\tReceiver: ", 0), 0u) << text;
    EXPECT_NE(text.find("Thrower"), std::string::npos) << text;
    EXPECT_NE(text.find("\tEvent class: QEvent. Event type: QEvent::User\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tException details: "), std::string::npos) << text;
    EXPECT_NE(text.find("handler failed"), std::string::npos) << text;
}

} // namespace

#include "ApplicationObjectTest.moc"
