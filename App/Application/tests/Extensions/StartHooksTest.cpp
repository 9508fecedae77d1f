// The start hooks write the product settings and ask for the update check.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Application.h"
#include "App/Application/Extensions/AppRegistryUpdater.h"
#include "App/Application/Extensions/AutoUpdateRequester.h"
#include "App/Application/Extensions/InstallerUpdater.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/Lifetime/LifetimeObserver.h"
#include "AppKernel/CustomizationManager.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

// What the main program's extension manager does: on the start, every hook's
// onStart.
class Extensions : public App::LifetimeObserver
{
public:
    void onStarted() override
    {
        for (App::IExtension* hook : hooks)
            hook->onStart();
    }
    std::vector<App::IExtension*> hooks;
};

std::shared_ptr<App::ICustomizationManager> Customization()
{
    App::CustomizationManager::Description description;
    description.productName = "Glimmora";
    return std::make_shared<App::CustomizationManager>(description);
}

class StartHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<Testing::ScopedApplication>(lifetime);
        (*m_app)->SetContext<App::IProductSettingsManager>(settings);
        lifetime->RegisterEventHandler(&extensions);
    }
    void TearDown() override
    {
        lifetime->UnregisterEventHandler(&extensions);
        m_app.reset();
    }

    /// Runs the event loop for `ms` milliseconds.
    static void Spin(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    std::shared_ptr<App::LifetimeManager> lifetime = std::make_shared<App::LifetimeManager>();
    std::shared_ptr<App::MemorySettingsManager> settings = std::make_shared<App::MemorySettingsManager>();
    Extensions extensions;

private:
    std::unique_ptr<Testing::ScopedApplication> m_app;
};

TEST_F(StartHooksTest, AfterTheStartPathAndBitsAreWritten)
{
    App::AppRegistryUpdater registry(settings);
    App::InstallerUpdater installer(settings);
    extensions.hooks = {&registry, &installer};
    EXPECT_FALSE(settings->Contains("Path"));

    lifetime->start();
    EXPECT_EQ(settings->GetString("Path", ""), QCoreApplication::applicationDirPath().toStdString() + "/");
    EXPECT_EQ(settings->GetString("ArchitectBits", ""), "x64");
}

TEST_F(StartHooksTest, WithAutoUpdateAbsentTheRequestRunsOnceAboutFiveSecondsLater)
{
    App::AutoUpdateRequester requester(Customization(), settings);
    int requests = 0;
    qint64 requestedAfter = 0;
    QElapsedTimer timer;
    requester.setAutoUpdateRequestCallback([&] {
        ++requests;
        requestedAfter = timer.elapsed();
    });
    extensions.hooks = {&requester};

    timer.start();
    lifetime->start();
    Spin(4000);
    EXPECT_EQ(requests, 0);
    Spin(2500);
    EXPECT_EQ(requests, 1);
    EXPECT_GE(requestedAfter, 4900);
    Spin(500);
    EXPECT_EQ(requests, 1);
}

TEST_F(StartHooksTest, WithAutoUpdateOffNoRequestRuns)
{
    settings->SetBool("autoUpdate", false);
    App::AutoUpdateRequester requester(Customization(), settings);
    int requests = 0;
    requester.setAutoUpdateRequestCallback([&] { ++requests; });
    extensions.hooks = {&requester};
    lifetime->start();
    Spin(5500);
    EXPECT_EQ(requests, 0);
}

TEST_F(StartHooksTest, ARequesterDestroyedBeforeTheDelayDropsTheRequest)
{
    int requests = 0;
    {
        App::AutoUpdateRequester requester(Customization(), settings);
        requester.setAutoUpdateRequestCallback([&] { ++requests; });
        requester.onStart();
    }
    // Without a callback the timer fires and nothing happens either.
    App::AutoUpdateRequester silent(Customization(), settings);
    silent.onStart();
    Spin(5500);
    EXPECT_EQ(requests, 0);
}

TEST(StartHooks, AMissingManagerIsRefusedAtConstruction)
{
    const std::shared_ptr<App::IProductSettingsManager> none;
    const auto settings = std::make_shared<App::MemorySettingsManager>();
    const struct
    {
        const char* name;
        std::function<void()> construct;
    } cases[] = {
        {"registry updater", [&] { App::AppRegistryUpdater hook(none); }},
        {"installer updater", [&] { App::InstallerUpdater hook(none); }},
        {"requester without settings", [&] { App::AutoUpdateRequester hook(Customization(), none); }},
        {"requester without customization", [&] { App::AutoUpdateRequester hook(nullptr, settings); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.construct();
            ADD_FAILURE() << "constructed";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "NotNull can not initialized by null");
        }
    }
}

} // namespace
