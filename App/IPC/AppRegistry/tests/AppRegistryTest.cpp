#include "App/IPC/AppRegistry/IAppRegistry.h"
#include "WinRegistry/RegistrySettingsFactory.h"
#include "XylTime/SystemClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <map>

using namespace Orvane;
using App::InstalledApplication;
using App::RegistrySettingsFactory;

namespace {

const QString kUserKey = "HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\";
const QString kMachineKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\";
const QString kUninstallKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

using Values = std::map<QString, QString>;

class AppRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_install.isValid());
        QDir(RegistrySettingsFactory::Folder()).removeRecursively();
    }

    void TearDown() override { QDir(RegistrySettingsFactory::Folder()).removeRecursively(); }

    static void Write(const QString& key, RegistrySettingsFactory::View view, const Values& values)
    {
        auto settings = RegistrySettingsFactory::Open(key, view);
        for (const auto& [name, value] : values)
            settings->setValue(name, value);
        settings->sync();
    }

    static Values CurrentLayout(const QString& ipcId)
    {
        return {{"MainAppIpcId", ipcId},
                {"ProductId", "glimmora"},
                {"Path", "/opt/orvane/glimmora/"},
                {"VersionByInstaller", "3.2-118"},
                {"ExePath", "/opt/orvane/glimmora/Glimmora.exe"},
                {"DateTime", "31/12/2020 23:59:59"}};
    }

    // An executable file in the temporary install folder.
    QString MakeExecutable(const QString& name)
    {
        const QString path = m_install.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // A legacy product key with its uninstall entry; the key has one subkey.
    void WriteLegacy(const QString& productKey, const QString& ipcSubkey)
    {
        const QString exe = MakeExecutable("Tool.exe");
        Write(kUserKey + productKey, RegistrySettingsFactory::Native,
              {{"Path", m_install.path()},
               {"Version", "2.5.7.99"},
               {"DateTime", "01/02/2019 10:20:30"},
               {"DateOfFirstStart", "2019-02-01"}});
        Write(kUserKey + productKey + "\\" + ipcSubkey, RegistrySettingsFactory::Native,
              {{"DateOfFirstStart", "other"}});
        Write(kUninstallKey + "Tool", RegistrySettingsFactory::Native,
              {{"Publisher", "Orvane Software"}, {"DisplayIcon", "\"" + exe + "\",0"}});
    }

    static std::vector<std::string> IpcIds(const std::list<InstalledApplication>& applications)
    {
        std::vector<std::string> ids;
        for (const InstalledApplication& application : applications)
            ids.push_back(application.mainAppIpcId);
        return ids;
    }

    QTemporaryDir m_install;
};

TEST_F(AppRegistryTest, NoMakerKeyGivesAnEmptyList)
{
    auto registry = App::CreateAppRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->GetApplications().empty());
    EXPECT_TRUE(registry->FindApplications("glimmoraipc").empty());
    EXPECT_TRUE(registry->FindApplications("").empty());
}

TEST_F(AppRegistryTest, ProductUnderUserAndMachineGivesTwoRecordsUserFirst)
{
    Write(kMachineKey + "Glimmora", RegistrySettingsFactory::Native, CurrentLayout("machineipc"));
    Write(kUserKey + "Glimmora", RegistrySettingsFactory::Native, CurrentLayout("GlimmoraIpc"));
    auto registry = App::CreateAppRegistry();

    const std::list<InstalledApplication> applications = registry->GetApplications();
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(IpcIds(applications), (std::vector<std::string>{"GlimmoraIpc", "machineipc"}));
    const InstalledApplication& user = applications.front();
    EXPECT_EQ(user.exeName, "Glimmora.exe");
    EXPECT_EQ(user.productAppId, "orvane.glimmora.3.GlimmoraIpc");
    EXPECT_EQ(user.version, Core::Version(3, 2, 118, 0));
    EXPECT_EQ(user.path.utf8string(), "/opt/orvane/glimmora/");
    const QDateTime local(QDate(2020, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
    ASSERT_TRUE(user.installTime.has_value());
    EXPECT_EQ(Time::SystemClock::ToTimeT(*user.installTime), local.toSecsSinceEpoch());
}

TEST_F(AppRegistryTest, FindApplicationsComparesTheIpcIdByteForByte)
{
    Write(kUserKey + "Glimmora", RegistrySettingsFactory::Native, CurrentLayout("GlimmoraIpc"));
    Write(kMachineKey + "Glimmora", RegistrySettingsFactory::Registry32, CurrentLayout("GlimmoraIpc"));
    auto registry = App::CreateAppRegistry();
    EXPECT_EQ(registry->FindApplications("GlimmoraIpc").size(), 2u);
    EXPECT_TRUE(registry->FindApplications("glimmoraipc").empty());
    EXPECT_TRUE(registry->FindApplications("GLIMMORAIPC").empty());
}

TEST_F(AppRegistryTest, ListFollowsTheRootTableThenTheSubkeyOrder)
{
    Write(kMachineKey + "B", RegistrySettingsFactory::Registry32, CurrentLayout("machine32-b"));
    Write(kMachineKey + "A", RegistrySettingsFactory::Native, CurrentLayout("machine-a"));
    Write(kUserKey + "Z", RegistrySettingsFactory::Native, CurrentLayout("user-z"));
    Write(kUserKey + "Y", RegistrySettingsFactory::Native, CurrentLayout("user-y"));
    EXPECT_EQ(IpcIds(App::CreateAppRegistry()->GetApplications()),
              (std::vector<std::string>{"user-y", "user-z", "machine-a", "machine32-b"}));
}

TEST_F(AppRegistryTest, UnreadableDateTimeLeavesTheInstallTimeEmpty)
{
    Values values = CurrentLayout("ipc");
    values["DateTime"] = "2020-12-31";
    Write(kUserKey + "Glimmora", RegistrySettingsFactory::Native, values);
    const auto applications = App::CreateAppRegistry()->GetApplications();
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_FALSE(applications.front().installTime.has_value());
}

TEST_F(AppRegistryTest, CurrentLayoutWithAnEmptyValueIsLeftToTheLegacyReader)
{
    for (const char* missing : {"ProductId", "Path", "VersionByInstaller", "ExePath", "DateTime"}) {
        SCOPED_TRACE(missing);
        QDir(RegistrySettingsFactory::Folder()).removeRecursively();
        Values values = CurrentLayout("ipc");
        values[missing] = "";
        Write(kUserKey + "Glimmora", RegistrySettingsFactory::Native, values);
        EXPECT_TRUE(App::CreateAppRegistry()->GetApplications().empty());
    }
}

TEST_F(AppRegistryTest, LegacyProductWithOneSubkeyTakesItsNameAsIpcId)
{
    WriteLegacy("Tool12", "ToolIPC");
    const auto applications = App::CreateAppRegistry()->GetApplications();
    ASSERT_EQ(applications.size(), 1u);
    const InstalledApplication& tool = applications.front();
    EXPECT_EQ(tool.mainAppIpcId, "toolipc");
    EXPECT_EQ(tool.exeName, "Tool.exe");
    EXPECT_EQ(tool.version, Core::Version(2, 5, 7, 0));
    EXPECT_EQ(tool.productAppId, "orvane.tool.2.toolipc");
    EXPECT_EQ(tool.path.utf8string(), m_install.path().toStdString());
    ASSERT_TRUE(tool.installTime.has_value());
    EXPECT_EQ(Time::SystemClock::ToTimeT(*tool.installTime),
              QDateTime(QDate(2019, 2, 1), QTime(10, 20, 30), Qt::LocalTime).toSecsSinceEpoch());
}

TEST_F(AppRegistryTest, CurrentLayoutWithoutProductIdFallsBackToLegacy)
{
    WriteLegacy("Tool", "ToolIPC");
    Write(kUserKey + "Tool", RegistrySettingsFactory::Native, {{"MainAppIpcId", "current"}, {"ProductId", ""}});
    const auto applications = App::CreateAppRegistry()->GetApplications();
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_EQ(applications.front().mainAppIpcId, "toolipc");
}

TEST_F(AppRegistryTest, LegacyIpcIdFromSeveralSubkeys)
{
    struct Case
    {
        const char* label;
        QString productKey;
        std::vector<std::pair<QString, QString>> subkeys; // name, DateOfFirstStart
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"KeyNameContainsSubkey", "EditorPro", {{"Aaa", ""}, {"Pro", ""}}, "pro"},
        {"DateOfFirstStartMatches", "Editor", {{"One", "x"}, {"Two", "2019-02-01"}}, "two"},
        {"NothingMatches", "Editor", {{"One", "x"}, {"Two", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(RegistrySettingsFactory::Folder()).removeRecursively();
        const QString exe = MakeExecutable("Editor.exe");
        Write(kUserKey + c.productKey, RegistrySettingsFactory::Native,
              {{"Path", m_install.path()},
               {"Version", "1.0"},
               {"DateTime", "01/02/2019 10:20:30"},
               {"DateOfFirstStart", "2019-02-01"}});
        for (const auto& [name, date] : c.subkeys)
            Write(kUserKey + c.productKey + "\\" + name, RegistrySettingsFactory::Native, {{"DateOfFirstStart", date}});
        Write(kUninstallKey + "Editor", RegistrySettingsFactory::Native,
              {{"Publisher", "Orvane"}, {"DisplayIcon", "\"" + exe + "\""}});
        const auto applications = App::CreateAppRegistry()->GetApplications();
        if (c.expected.empty()) {
            EXPECT_TRUE(applications.empty());
        } else {
            ASSERT_EQ(applications.size(), 1u);
            EXPECT_EQ(applications.front().mainAppIpcId, c.expected);
        }
    }
}

TEST_F(AppRegistryTest, LegacyExecutableSearchRules)
{
    struct Entry
    {
        QString name;
        QString publisher;
        QString icon; // "%exe" is the existing executable, "%missing" a file that does not exist
    };
    struct Case
    {
        const char* label;
        std::vector<Entry> entries;
        bool found;
    };
    const std::vector<Case> cases = {
        {"QuotedPathWithIconIndex", {{"A", "Orvane", "\"%exe\",0"}}, true},
        {"UnquotedPathWithIconIndex", {{"A", "Orvane", "%exe,0"}}, false},
        {"OtherPublisher", {{"A", "Someone", "\"%exe\",0"}}, false},
        {"NoPublisher", {{"A", "", "\"%exe\",0"}}, false},
        {"FirstFittingEntryNamesAMissingFile",
         {{"A", "Orvane", "\"%missing\",0"}, {"B", "Orvane", "\"%exe\",0"}},
         false},
        {"EntryOutsideTheFolderIsPassedOver",
         {{"A", "Orvane", "\"/elsewhere/x.exe\""}, {"B", "Orvane", "\"%exe\""}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(RegistrySettingsFactory::Folder()).removeRecursively();
        const QString exe = MakeExecutable("Tool.exe");
        Write(kUserKey + "Tool", RegistrySettingsFactory::Native,
              {{"Path", m_install.path()}, {"Version", "1.0"}, {"DateTime", "01/02/2019 10:20:30"}});
        Write(kUserKey + "Tool\\ToolIpc", RegistrySettingsFactory::Native, {{"DateOfFirstStart", ""}});
        for (const Entry& entry : c.entries) {
            QString icon = entry.icon;
            icon.replace("%exe", exe).replace("%missing", m_install.filePath("Missing.exe"));
            Values values{{"DisplayIcon", icon}};
            if (!entry.publisher.isEmpty())
                values["Publisher"] = entry.publisher;
            Write(kUninstallKey + entry.name, RegistrySettingsFactory::Native, values);
        }
        EXPECT_EQ(App::CreateAppRegistry()->GetApplications().size(), c.found ? 1u : 0u);
    }
}

TEST_F(AppRegistryTest, RefreshReplacesTheListAndLeavesCopiesAlone)
{
    Write(kUserKey + "A", RegistrySettingsFactory::Native, CurrentLayout("a"));
    auto registry = App::CreateAppRegistry();
    const auto before = registry->GetApplications();
    Write(kUserKey + "B", RegistrySettingsFactory::Native, CurrentLayout("b"));
    EXPECT_EQ(registry->GetApplications().size(), 1u);
    registry->Refresh();
    EXPECT_EQ(IpcIds(registry->GetApplications()), (std::vector<std::string>{"a", "b"}));
    registry->Refresh();
    EXPECT_EQ(registry->GetApplications().size(), 2u);
    EXPECT_EQ(before.size(), 1u);
}

} // namespace
