#include "AppToolkit/InternetConnection.h"
#include "AppToolkit/InternetConnectionChecker.h"
#include "AppToolkit/ProductAppID.h"
#include "AppToolkit/QSettingsGroupGuard.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace Orvane;

TEST(QSettingsGroupGuardTest, EntersTheGroupForItsScopeAndNests)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("guard.ini"), QSettings::IniFormat);
    {
        App::QSettingsGroupGuard outer(settings, "A");
        {
            App::QSettingsGroupGuard inner(settings, "B");
            EXPECT_EQ(settings.group(), "A/B");
            settings.setValue("key", 1);
        }
        EXPECT_EQ(settings.group(), "A");
    }
    EXPECT_EQ(settings.group(), "");
    EXPECT_EQ(settings.value("A/B/key").toInt(), 1);
}

TEST(ProductAppIDTest, JoinsVendorProductMajorVersionAndIpcId)
{
    EXPECT_EQ(App::ProductAppID("orvane", "glimmora", Core::Version(3, 2, 1, 118), "glimmoraipc").GetProductAppID(),
              "orvane.glimmora.3.glimmoraipc");
}

TEST(InternetConnectionCheckerTest, AnswersWhatTheApplicationWideCheckAnswers)
{
    const App::InternetConnectionChecker checker;
    const App::IInternetConnectionChecker& asInterface = checker;
    for (const bool connected : {false, true}) {
        App::SetInternetConnectionCheck([connected] { return connected; });
        EXPECT_EQ(asInterface.IsInternetConnectionAvailable(), connected);
    }
    App::SetInternetConnectionCheck(nullptr);
    EXPECT_EQ(asInterface.IsInternetConnectionAvailable(), App::IsInternetConnectionAvailable());
}
