// Both settings managers behave alike; the INI one keeps its values in a file.
#include "PrefStoreManager/ISettingsObserver.h"
#include "PrefStoreManager/IniSettingsManager.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "TestSupport/Basics/RowName.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

using namespace Orvane;

namespace {

struct ManagerKind
{
    const char* name;
    std::function<std::shared_ptr<App::ISettingsManager>(const QString& folder)> create;
};

class SettingsManagerTest : public ::testing::TestWithParam<ManagerKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        settings = GetParam().create(m_dir.path());
    }

    QTemporaryDir m_dir;
    std::shared_ptr<App::ISettingsManager> settings;
};

class Recorder : public App::ISettingsObserver
{
public:
    void OnSettingChanged(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

TEST_P(SettingsManagerTest, ValuesReadBackAsWritten)
{
    settings->SetBool("flag", true);
    settings->SetInt("count", -42);
    settings->SetString("name", "Zoë, \"quoted\" = yes");
    settings->SetByteArray("blob", {0, 1, 255, '\n'});
    settings->SetInt64("big", 9000000000123LL);
    settings->SetDouble("ratio", 0.1);

    EXPECT_TRUE(settings->GetBool("flag", false));
    EXPECT_EQ(settings->GetInt("count", 0), -42);
    EXPECT_EQ(settings->GetString("name", ""), "Zoë, \"quoted\" = yes");
    EXPECT_EQ(settings->GetByteArray("blob", {}), (std::vector<uint8_t>{0, 1, 255, '\n'}));
    EXPECT_EQ(settings->GetInt64("big", 0), 9000000000123LL);
    EXPECT_EQ(settings->GetDouble("ratio", 0), 0.1);
}

TEST_P(SettingsManagerTest, MissingOrUnreadableValuesGiveTheDefault)
{
    EXPECT_FALSE(settings->Contains("absent"));
    EXPECT_TRUE(settings->GetBool("absent", true));
    EXPECT_EQ(settings->GetInt("absent", 7), 7);
    EXPECT_EQ(settings->GetString("absent", "dflt"), "dflt");
    EXPECT_EQ(settings->GetDouble("absent", 2.5), 2.5);

    settings->SetString("text", "not a number");
    EXPECT_EQ(settings->GetInt("text", 7), 7);
    EXPECT_EQ(settings->GetInt64("text", 8), 8);
    EXPECT_EQ(settings->GetDouble("text", 2.5), 2.5);
    EXPECT_TRUE(settings->GetBool("text", true));
    EXPECT_FALSE(settings->GetBool("text", false));
    EXPECT_EQ(settings->GetByteArray("text", {9}), std::vector<uint8_t>{9});
}

TEST_P(SettingsManagerTest, NumbersIgnoreTheProcessLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; then C stays
    settings->SetDouble("ratio", 1234.5);
    EXPECT_EQ(settings->GetDouble("ratio", 0), 1234.5);
    EXPECT_EQ(settings->GetString("ratio", ""), "1234.5");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST_P(SettingsManagerTest, GroupsListTheirKeysAndSubgroups)
{
    settings->SetString("confirm/delete_file", "1");
    settings->SetString("confirm/overwrite", "1");
    settings->SetString("confirm/deep/one", "1");
    settings->SetString("top", "1");

    EXPECT_TRUE(settings->ContainsGroup("confirm"));
    EXPECT_TRUE(settings->ContainsGroup("confirm/deep"));
    EXPECT_FALSE(settings->ContainsGroup("top"));
    EXPECT_FALSE(settings->ContainsGroup("nothing"));
    EXPECT_EQ(settings->GetGroupKeys("confirm"), (std::vector<std::string>{"delete_file", "overwrite"}));
    EXPECT_EQ(settings->GetSubgroups("confirm"), std::vector<std::string>{"deep"});
    EXPECT_TRUE(settings->Contains("confirm/deep/one"));

    settings->Remove("confirm");
    EXPECT_FALSE(settings->ContainsGroup("confirm"));
    EXPECT_FALSE(settings->Contains("confirm/overwrite"));
    EXPECT_TRUE(settings->Contains("top"));
}

TEST_P(SettingsManagerTest, ObserversHearEveryChangeOnce)
{
    Recorder recorder;
    settings->RegisterObserver(&recorder);
    settings->RegisterObserver(&recorder);
    settings->RegisterObserver(nullptr);
    settings->SetInt("a", 1);
    settings->SetString("g/b", "x");
    settings->Remove("a");
    settings->UnregisterObserver(&recorder);
    settings->SetInt("a", 2);
    EXPECT_EQ(recorder.keys, (std::vector<std::string>{"a", "g/b", "a"}));
}

INSTANTIATE_TEST_SUITE_P(Managers, SettingsManagerTest,
                         ::testing::Values(ManagerKind{"Memory",
                                                       [](const QString&) {
                                                           return std::make_shared<App::MemorySettingsManager>();
                                                       }},
                                           ManagerKind{"Ini",
                                                       [](const QString& folder) {
                                                           return std::make_shared<App::IniSettingsManager>(
                                                               folder + QStringLiteral("/s.ini"));
                                                       }}),
                         Testing::RowName());

TEST(IniSettingsManager, WritesReachTheFileAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/ProductSettings.ini"));
    App::IniSettingsManager writer(path);
    writer.SetString("Path", "/opt/orvane/");
    writer.SetBool("autoUpdate", false);

    ASSERT_TRUE(QFile::exists(path));
    App::IniSettingsManager reader(path);
    EXPECT_EQ(reader.GetString("Path", ""), "/opt/orvane/");
    EXPECT_FALSE(reader.GetBool("autoUpdate", true));
    QSettings raw(path, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Path")).toString(), QStringLiteral("/opt/orvane/"));
}

TEST(IniSettingsManager, EachManagerHasItsOwnFileInTheUserConfigFolder)
{
    const auto product = App::IniSettingsManager::CreateInUserConfig("ProductSettings");
    const auto application = App::IniSettingsManager::CreateInUserConfig("ApplicationSettings");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(product->FilePath(), config + QStringLiteral("/Orvane/ProductSettings.ini"));
    EXPECT_NE(product->FilePath(), application->FilePath());
    product->SetInt("only-in-product", 1);
    EXPECT_FALSE(application->Contains("only-in-product"));

    for (const char* bad : {"", ".", "..", "../escape", "a/b", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(App::IniSettingsManager::CreateInUserConfig(bad), std::invalid_argument);
    }
}

} // namespace
