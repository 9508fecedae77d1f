// The splash goes at the start, or earlier when the application becomes active.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Application.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/Startup/Details/SplashController.h"
#include "App/Application/Startup/ISplash.h"
#include "App/Application/Startup/StartupNotices.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

class ControlledSplash : public App::ISplash
{
public:
    void Show() override {}
    void Hide() override { ++hides; }
    void SetText(const QString&) override {}
    void SetTextColor(const QColor&) override {}
    void SetFont(const QFont&) override {}
    int hides = 0;
};

class SplashControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { m_app = std::make_unique<Testing::ScopedApplication>(lifetime); }
    void TearDown() override
    {
        m_window.reset();
        m_app.reset();
    }

    // Makes the application active (a window of it gets the focus) or inactive
    // (its last window goes).
    void SetActive(bool active)
    {
        if (active) {
            m_window = std::make_unique<QWidget>();
            m_window->show();
            m_window->activateWindow();
        } else {
            m_window.reset();
        }
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::shared_ptr<App::LifetimeManager> lifetime = std::make_shared<App::LifetimeManager>();
    std::shared_ptr<ControlledSplash> splash = std::make_shared<ControlledSplash>();

private:
    std::unique_ptr<Testing::ScopedApplication> m_app;
    std::unique_ptr<QWidget> m_window;
};

TEST_F(SplashControllerTest, BecomingActiveBeforeTheStartHidesAndTheStartHidesAgain)
{
    App::SplashController controller(QCoreApplication::instance(), lifetime, splash);
    SetActive(true);
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    EXPECT_EQ(splash->hides, 1);
    lifetime->start();
    EXPECT_EQ(splash->hides, 2);
    SetActive(false);
    SetActive(true);
    EXPECT_EQ(splash->hides, 2);
}

// The state of a process starts inactive and, on the offscreen platform,
// never goes back once active: the inactive case runs in a fresh child.
TEST(SplashController, AnInactiveApplicationBeforeTheStartKeepsTheSplash)
{
    Testing::ChildProgram child({QStringLiteral("--splash-state-child")});
    EXPECT_EQ(child.ReadLine(), "state=inactive hides=0");
    EXPECT_EQ(child.WaitForExit(), 0);
}

TEST_F(SplashControllerTest, WithoutASplashNothingHappens)
{
    App::SplashController controller(QCoreApplication::instance(), lifetime, nullptr);
    SetActive(true);
    lifetime->start();
    EXPECT_FALSE(controller.GetSplash());
    controller.SetSplash(splash);
    EXPECT_EQ(controller.GetSplash(), splash);
    EXPECT_EQ(splash->hides, 0);
}

TEST_F(SplashControllerTest, NoticesCarryTheLinkAndTheApplicationsLinkStyle)
{
    const QString plain = App::GetGPUUnsupportedDriverMessage(QStringLiteral("https://example.invalid/driver"));
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Unfortunately, the currently installed graphics card driver")));
    EXPECT_TRUE(
        plain.endsWith(QStringLiteral("<a href=\"https://example.invalid/driver\" style=\"\">Download Driver</a>")));

    QCoreApplication::instance()->setProperty("linkStyle", QStringLiteral("color: #2a82da;"));
    const QString styled = App::GetGPUNeedSetupDriverMessage(QStringLiteral("https://example.invalid/setup"));
    QCoreApplication::instance()->setProperty("linkStyle", QVariant());
    EXPECT_TRUE(styled.startsWith(QStringLiteral(
        "NVIDIA<sup>&reg;</sup> CUDA&#8482; acceleration has been disabled in NVIDIA<sup>&reg;</sup> Control Panel. "
        "To enable CUDA&#8482; acceleration for Orvane Glimmora, select <b>High-performance")));
    EXPECT_TRUE(styled.endsWith(QStringLiteral(
        "<a href=\"https://example.invalid/setup\" style=\"color: #2a82da;\">Detailed Instructions</a>")));
}

} // namespace
