#include "App/Application/Links/PreferredBrowser.h"
#include "App/Application/tests/LinksTestSupport.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

using namespace Orvane;
using Context = App::AbstractPreferredBrowser::PreferredBrowserContext;

namespace {

/// Product settings that count the writes of "PreferredBrowser".
class CountingSettings : public App::MemorySettingsManager
{
public:
    void SetString(const std::string& key, const std::string& value) override
    {
        if (key == "PreferredBrowser")
            ++writes;
        MemorySettingsManager::SetString(key, value);
    }
    int writes = 0;
};

/// A browser whose search is a stub that counts its calls.
class StubBrowser : public App::AbstractPreferredBrowser
{
public:
    using AbstractPreferredBrowser::AbstractPreferredBrowser;
    QString found;
    mutable int searches = 0;

protected:
    QString FindPath(const Context&) const override
    {
        ++searches;
        return found;
    }
};

/// The search of this platform, callable from the test.
class SearchingBrowser : public App::PreferredBrowser
{
public:
    using PreferredBrowser::PreferredBrowser;
    QString Search(const QString& name) const { return FindPath(Context{"en_US", name, QString()}); }
};

QString MakeExecutable(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

class PreferredBrowserTest : public ::testing::Test
{
protected:
    std::shared_ptr<CountingSettings> settings = std::make_shared<CountingSettings>();
    QTemporaryDir folder;
};

TEST_F(PreferredBrowserTest, SavedPathIsUsedWithoutSearchWhenTheInstallerNamedNone)
{
    const QString saved = MakeExecutable(folder.filePath("browser"));
    StubBrowser browser(settings);
    browser.SetContextCallback([&] { return Context{"en_US", "", saved}; });
    EXPECT_EQ(browser.Path(), saved);
    EXPECT_EQ(browser.Path(), saved);
    EXPECT_EQ(browser.searches, 0);
    EXPECT_EQ(settings->writes, 1);
    EXPECT_EQ(settings->GetString("PreferredBrowser", ""), saved.toStdString());
}

TEST_F(PreferredBrowserTest, BrowserNamedByTheInstallerAlwaysSearches)
{
    const QString saved = MakeExecutable(folder.filePath("saved"));
    const QString found = MakeExecutable(folder.filePath("chrome.exe"));
    StubBrowser browser(settings);
    browser.found = found;
    browser.SetContextCallback([&] { return Context{"en_US", "chrome.exe", saved}; });
    EXPECT_EQ(browser.Path(), found);
    EXPECT_EQ(browser.searches, 1);
    EXPECT_EQ(settings->GetString("PreferredBrowser", ""), found.toStdString());
    EXPECT_EQ(browser.Name(), "chrome.exe");
}

TEST_F(PreferredBrowserTest, FoundNothingStoresAnEmptyPathAndSearchesAgainNextTime)
{
    settings->SetString("PreferredBrowser", "/gone");
    settings->writes = 0;
    StubBrowser browser(settings);
    browser.SetContextCallback([&] { return Context{"en_US", "Chrome.exe", "/gone"}; });
    EXPECT_TRUE(browser.Path().isEmpty());
    EXPECT_TRUE(browser.Path().isEmpty());
    EXPECT_EQ(browser.searches, 2);
    EXPECT_EQ(settings->writes, 2);
    EXPECT_EQ(settings->GetString("PreferredBrowser", "x"), "");
}

TEST_F(PreferredBrowserTest, DeletedBrowserFileCausesANewSearch)
{
    const QString first = MakeExecutable(folder.filePath("first"));
    StubBrowser browser(settings);
    browser.found = first;
    browser.SetContextCallback([&] { return Context{"en_US", "first", ""}; });
    EXPECT_EQ(browser.Path(), first);
    QFile::remove(first);
    browser.found = MakeExecutable(folder.filePath("second"));
    EXPECT_EQ(browser.Path(), browser.found);
    EXPECT_EQ(browser.searches, 2);
}

TEST_F(PreferredBrowserTest, NameAndUserAgentNeverSearch)
{
    StubBrowser browser(settings);
    browser.found = MakeExecutable(folder.filePath("firefox.exe"));
    browser.SetContextCallback([&] { return Context{"en_US", "firefox.exe", ""}; });
    EXPECT_TRUE(browser.Name().isEmpty());
    const QString firstRow = browser.UserAgent();
    EXPECT_TRUE(firstRow.contains("YaBrowser"));
    EXPECT_EQ(browser.searches, 0);
    browser.Path();
    EXPECT_TRUE(browser.UserAgent().contains("Firefox/40.1"));
}

TEST_F(PreferredBrowserTest, UserAgentTable)
{
    struct Row
    {
        const char* file;
        const char* mark;
    };
    const Row rows[] = {
        {"chrome.exe", "Chrome/41.0.2228.0 Safari/537.36"},
        {"launcher.exe", "Opera/9.80"},
        {"msedge.exe", "Edg/96.0.1054.43"},
        {"iexplore.exe", "Trident/7.0"},
        {"safari.exe", "Version/5.0.4 Safari/533.20.27"},
        {"opera.exe", "YaBrowser/13.12.1599.12785"},
        {"Chrome.exe", "YaBrowser/13.12.1599.12785"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        StubBrowser browser(nullptr);
        browser.found = MakeExecutable(folder.filePath(row.file));
        browser.Init(Context{"en_US", row.file, ""});
        EXPECT_TRUE(browser.UserAgent().contains(row.mark));
    }
}

TEST_F(PreferredBrowserTest, ShortConstructorHasNoSearchUntilInit)
{
    SearchingBrowser browser(settings);
    EXPECT_TRUE(browser.Path().isEmpty());
    EXPECT_EQ(settings->writes, 0);
    const QString saved = MakeExecutable(folder.filePath("browser"));
    browser.Init(Context{"en_US", "", saved});
    EXPECT_EQ(browser.Path(), saved);
}

TEST_F(PreferredBrowserTest, CopiesShareThePathAndTheCallback)
{
    StubBrowser browser(settings);
    browser.found = MakeExecutable(folder.filePath("b"));
    browser.SetContextCallback([&] { return Context{"en_US", "b", ""}; });
    browser.Path();
    StubBrowser copy(browser);
    EXPECT_EQ(copy.Name(), "b");
}

TEST_F(PreferredBrowserTest, ProcessMapHasThisProcessAndAnEmptyFilterThrows)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString name = QFileInfo(self).fileName().toLower();
    const auto processes = App::GetCurrentProcessMap([](const QString& n) { return !n.isEmpty(); });
    ASSERT_EQ(processes.count(name), 1u);
    // Another running copy of this test program (from another build folder)
    // may be the one the map keeps for the name.
    EXPECT_EQ(QFileInfo(processes.at(name)).fileName(), QFileInfo(self).fileName());
    EXPECT_TRUE(QFileInfo(processes.at(name)).isExecutable());
    EXPECT_TRUE(App::GetCurrentProcessMap([](const QString&) { return false; }).empty());
    EXPECT_THROW(App::GetCurrentProcessMap({}), std::bad_function_call);
}

TEST_F(PreferredBrowserTest, SearchFindsARunningProcessByItsLowerCaseName)
{
    SearchingBrowser browser(settings);
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Another running copy of this test program (from another build folder)
    // answers as well as this one: what counts is a running program of that
    // name.
    const QString found = browser.Search(QFileInfo(self).fileName().toLower());
    EXPECT_EQ(QFileInfo(found).fileName(), QFileInfo(self).fileName());
    EXPECT_TRUE(QFileInfo(found).isExecutable());
    EXPECT_TRUE(browser.Search(QFileInfo(self).fileName().toUpper()).isEmpty());
    EXPECT_TRUE(browser.Search("").isEmpty());
}

TEST_F(PreferredBrowserTest, SearchFindsAProgramOnThePath)
{
    const QString program = MakeExecutable(folder.filePath("orvane-test-browser"));
    ScopedEnvironment path("PATH", folder.path().toLocal8Bit() + ":" + qgetenv("PATH"));
    SearchingBrowser browser(settings);
    EXPECT_EQ(browser.Search("orvane-test-browser"), program);
}

TEST_F(PreferredBrowserTest, SearchFindsTheProgramOfADesktopEntry)
{
    QDir(folder.path()).mkpath("data/applications/vendor");
    const QString program = MakeExecutable(folder.filePath("orvane-desktop-browser"));
    QFile entry(folder.filePath("data/applications/vendor/browser.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Action New]\nExec=/nowhere/other %u\n\n[Desktop Entry]\nName=Browser\nExec=\""
                + program.toUtf8() + "\" --new-window %u\n");
    entry.close();
    QFile broken(folder.filePath("data/applications/a-missing.desktop"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[Desktop Entry]\nExec=/nowhere/orvane-desktop-browser %u\n");
    broken.close();
    ScopedEnvironment dataDirs("XDG_DATA_DIRS", folder.filePath("data").toLocal8Bit());
    SearchingBrowser browser(settings);
    EXPECT_EQ(browser.Search("orvane-desktop-browser"), program);
    EXPECT_TRUE(browser.Search("other").isEmpty());
}

TEST_F(PreferredBrowserTest, FullConstructorRefusesAMissingManager)
{
    Testing::ScopedQApplication application;
    auto lookAndFeel = std::make_shared<Testing::FakeLookAndFeel>();
    EXPECT_THROW(App::PreferredBrowser(nullptr, settings, settings), std::logic_error);
    EXPECT_THROW(App::PreferredBrowser(lookAndFeel, settings, nullptr), std::logic_error);
}

} // namespace
