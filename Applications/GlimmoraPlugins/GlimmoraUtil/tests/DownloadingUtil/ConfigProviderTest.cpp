#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/ConfigProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/Details/ConfigProviderState.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// A record installed for one test, with configuration files of "earlier runs"
// that are removed again afterwards.
class ConfigProviderTest : public ::testing::Test
{
protected:
    ConfigProviderTest() { InstallConfigProviderState(&state); }

    ~ConfigProviderTest() override
    {
        InstallConfigProviderState(nullptr);
        for (const QString& file : leftFiles)
            QFile::remove(file);
    }

    QString LeaveFileOfEarlierRun(const QString& fileName)
    {
        const QString dir = ConfigsDir();
        QDir().mkpath(dir);
        const QString path = dir + "/" + fileName;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        leftFiles << path;
        return path;
    }

    static QString ConfigsDir()
    {
        return QString::fromStdString(
            PhotoUtil::GetDownloadableResourcesPath(PhotoUtil::DownloadableResourcesPathId::Configs));
    }

    // The list has been read and names `names`, none of them ready yet.
    static void ReadList(const QStringList& names)
    {
        std::vector<ConfigProviderState::Entry> entries;
        for (const QString& name : names)
            entries.push_back({name, QString(), nullptr});
        SetConfigEntries(std::move(entries));
    }

    ConfigProviderState state;
    QStringList leftFiles;
};

TEST_F(ConfigProviderTest, BeforeTheListFilesOfEarlierRunsAnswerByExtension)
{
    const QString json = LeaveFileOfEarlierRun("earlier_json.json");
    const QString dat = LeaveFileOfEarlierRun("earlier_dat.dat");
    EXPECT_EQ(GetConfigPath("earlier_json", false), json);
    EXPECT_EQ(GetConfigPath("earlier_json", true), "");
    EXPECT_EQ(GetConfigPath("earlier_dat", true), dat);
    EXPECT_EQ(GetConfigPath("earlier_dat", false), "");
    EXPECT_EQ(GetConfigPath("never_there", false), "");
}

TEST_F(ConfigProviderTest, AListenerOfAnEarlierFileIsCalledOnceAtRegistration)
{
    LeaveFileOfEarlierRun("old_tips.json");
    int calls = 0;
    RegisterConfigListener("old_tips", [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);

    // The new copy arrives: the listener was not kept.
    ReadList({"old_tips"});
    SetConfigEntryPath(0, "/new/old_tips.json");
    CallConfigListeners("old_tips");
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigProviderTest, OnceTheListIsReadOnlyReadyEntriesAnswer)
{
    LeaveFileOfEarlierRun("tips.json");
    ReadList({"tips", "tips", "other"});
    EXPECT_EQ(GetConfigPath("tips", false), "");
    EXPECT_EQ(GetConfigPath("unlisted", false), "");

    // The first of two entries of one name answers.
    SetConfigEntryPath(1, "/second/tips.json");
    EXPECT_EQ(GetConfigPath("tips", false), "");
    SetConfigEntryPath(0, "/first/tips.json");
    EXPECT_EQ(GetConfigPath("tips", false), "/first/tips.json");

    // A ready entry that vanishes answers empty again.
    SetConfigEntryPath(0, "");
    EXPECT_EQ(GetConfigPath("tips", false), "");
}

TEST_F(ConfigProviderTest, TheNameConfigsGivesTheListItself)
{
    int calls = 0;
    RegisterConfigListener("configs", [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);

    ReadList({"tips"});
    EXPECT_EQ(GetConfigPath("configs", false), ConfigsDir() + "/list.json");
    EXPECT_EQ(GetConfigPath("configs", true), ConfigsDir() + "/list.dat");
    SetConfigListPath("/beside/program/list.json");
    EXPECT_EQ(GetConfigPath("configs", true), "/beside/program/list.json");

    int late = 0;
    RegisterConfigListener("configs", [&late] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(ConfigProviderTest, WaitingListenersAreCalledInOrderEachTimeTheirEntryIsReady)
{
    ReadList({"tips", "other"});
    std::vector<std::string> calls;
    RegisterConfigListener("tips", [&calls] { calls.push_back("first"); });
    RegisterConfigListener("other", [&calls] { calls.push_back("other"); });
    RegisterConfigListener("tips", [&calls] { calls.push_back("second"); });
    RegisterConfigListener("unlisted", [&calls] { calls.push_back("unlisted"); });
    EXPECT_TRUE(calls.empty());

    SetConfigEntryPath(0, "/tips.json");
    CallConfigListeners("tips");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    CallConfigListeners("tips");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second"}));

    RegisterConfigListener("tips", [&calls] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(ConfigProviderTest, AListenerMayReadItsPathAndRegisterAgain)
{
    ReadList({"tips"});
    QString seen;
    RegisterConfigListener("tips", [&seen] {
        seen = GetConfigPath("tips", false);
        RegisterConfigListener("tips", [] {});
    });
    SetConfigEntryPath(0, "/tips.json");
    CallConfigListeners("tips");
    EXPECT_EQ(seen, "/tips.json");
}

TEST_F(ConfigProviderTest, TheFirstAdditionalLocationOfANameWins)
{
    EXPECT_EQ(GetAdditionalConfigPath("tips"), (std::pair<std::string, std::string>{}));
    SetAdditionalConfigPath("tips", "Module", "first.json");
    SetAdditionalConfigPath("tips", "Module", "second.json");
    EXPECT_EQ(GetAdditionalConfigPath("tips"), (std::pair<std::string, std::string>{"Module", "first.json"}));
    EXPECT_EQ(GetAdditionalConfigPath("other"), (std::pair<std::string, std::string>{}));
}

TEST_F(ConfigProviderTest, ReadsFromAnotherThreadMeetOnlyWholePaths)
{
    ReadList({"tips"});
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done.load()) {
            const QString path = GetConfigPath("tips", false);
            if (!path.isEmpty() && path != "/a/long/path/of/the/tips/file.json")
                ++torn;
        }
    });
    for (int i = 0; i < 20000; ++i)
        SetConfigEntryPath(0, i % 2 == 0 ? QString("/a/long/path/of/the/tips/file.json") : QString());
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST(ConfigProviderWithoutRecord, AnswersEmptyAndDropsListeners)
{
    InstallConfigProviderState(nullptr);
    int calls = 0;
    RegisterConfigListener("tips", [&calls] { ++calls; });
    CallConfigListeners("tips");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GetConfigPath("tips", false), "");
    SetAdditionalConfigPath("tips", "Module", "tips.json");
    EXPECT_EQ(GetAdditionalConfigPath("tips"), (std::pair<std::string, std::string>{}));
}

} // namespace
