#include "App/Application/Links/Details/URLHandler.h"
#include "App/Application/Links/PreferredBrowser.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

using namespace Orvane;

namespace {

class UrlHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        output = folder.filePath("arguments.txt");
        script = folder.filePath("fake-browser");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Writes the argument count and the arguments, then renames the file
        // into place so the test never reads it half-written.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + output.toUtf8() + ".part\"\nmv \"" + output.toUtf8()
                   + ".part\" \"" + output.toUtf8() + "\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings->SetString("PreferredBrowser", script.toStdString());
    }

    QString ReadOutput(int timeoutMs = 10000)
    {
        if (!Testing::WaitFor([&] { return QFile::exists(output); }, timeoutMs))
            return QString();
        QFile file(output);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir folder;
    QString output;
    QString script;
    std::shared_ptr<App::MemorySettingsManager> settings = std::make_shared<App::MemorySettingsManager>();
    std::shared_ptr<Testing::FakeLookAndFeel> lookAndFeel = std::make_shared<Testing::FakeLookAndFeel>();
};

TEST_F(UrlHandlerTest, HttpsLinkStartsThePreferredBrowserWithExactlyThatArgument)
{
    Testing::ScopedQApplication application;
    App::PreferredBrowser browser(lookAndFeel, settings, settings);
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl("https://example.invalid/x")));
    EXPECT_EQ(ReadOutput(), "1\nhttps://example.invalid/x\n");
}

TEST_F(UrlHandlerTest, HttpLinkGoesThroughTheHandlerToo)
{
    Testing::ScopedQApplication application;
    App::PreferredBrowser browser(lookAndFeel, settings, settings);
    QDesktopServices::openUrl(QUrl("http://example.invalid/a b?q=1"));
    EXPECT_EQ(ReadOutput(), "1\nhttp://example.invalid/a b?q=1\n");
}

TEST_F(UrlHandlerTest, OtherSchemesNeverReachTheBrowser)
{
    Testing::ScopedQApplication application;
    App::PreferredBrowser browser(lookAndFeel, settings, settings);
    QDesktopServices::openUrl(QUrl("mailto:someone@example.invalid"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder.filePath("x.txt")));
    EXPECT_TRUE(ReadOutput(500).isEmpty());
}

TEST_F(UrlHandlerTest, WithoutABrowserTheSystemHandlerIsAskedAndNothingStarts)
{
    Testing::ScopedQApplication application;
    settings->SetString("PreferredBrowser", "");
    App::PreferredBrowser browser(lookAndFeel, settings, settings);
    QDesktopServices::openUrl(QUrl("https://example.invalid/x"));
    EXPECT_TRUE(ReadOutput(500).isEmpty());
}

TEST_F(UrlHandlerTest, ADestroyedBrowserTakesItsHandlerAlong)
{
    Testing::ScopedQApplication application;
    {
        App::PreferredBrowser browser(lookAndFeel, settings, settings);
    }
    QDesktopServices::openUrl(QUrl("https://example.invalid/x"));
    EXPECT_TRUE(ReadOutput(500).isEmpty());
}

TEST_F(UrlHandlerTest, BrowserOutlivingTheApplicationObjectDeletesNothingTwice)
{
    std::unique_ptr<App::PreferredBrowser> browser;
    {
        Testing::ScopedQApplication application;
        browser = std::make_unique<App::PreferredBrowser>(lookAndFeel, settings, settings);
    } // the application object deletes the handler, its child
    browser.reset();
    SUCCEED();
}

} // namespace
