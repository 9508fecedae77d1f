#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Config/tests/ConfigTestTargets.h"

#include "TestSupport/Basics/RowName.h"
#include "XylAppLocations/AppLocations.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>

using namespace Orvane;
using namespace Orvane::Testing;
using PhotoUtil::Config::BaseConfig;

namespace {

class BaseConfigTest : public ConfigFixture
{};

TEST_F(BaseConfigTest, MissingEverywhereThrowsWhenRequiredOnly)
{
    DocumentTarget target;
    EXPECT_EQ(
        LoaderFailure([&] { BaseConfig().Parse(target, Testing::kConfigTestModule, "Fonts-utf8-photo.json", true); }),
        "Cannot read configuration: file \"Fonts-utf8-photo.json\" not found");
    EXPECT_FALSE(BaseConfig().Parse(target, Testing::kConfigTestModule, "Fonts-utf8-photo.json", false));
    EXPECT_EQ(target.deserializeCalls, 0);
}

TEST_F(BaseConfigTest, EmptyFileFailsAsEmpty)
{
    DocumentTarget target;
    EXPECT_EQ(
        LoaderFailure([&] { BaseConfig().Parse(target, Testing::kConfigTestModule, "Empty-utf8-photo.json", true); }),
        "Cannot read configuration: file \"Empty-utf8-photo.json\" is empty");
}

TEST_F(BaseConfigTest, EmptyDiskCopyFallsBackToResource)
{
    WriteFile("Document-utf8-photo.json", "");
    DocumentTarget target;
    EXPECT_TRUE(BaseConfig().Parse(target, Testing::kConfigTestModule, "Document-utf8-photo.json", true));
    EXPECT_EQ(target.title, "installed");
}

TEST_F(BaseConfigTest, DiskCopyWinsOverResource)
{
    WriteFile("Document-utf8-photo.json", R"({"config":{"schemaVersion":0,"title":"local"}})");
    DocumentTarget target;
    EXPECT_TRUE(BaseConfig().Parse(target, Testing::kConfigTestModule, "Document-utf8-photo.json", true));
    EXPECT_EQ(target.title, "local");
    EXPECT_EQ(target.deserializeCalls, 1);
}

TEST_F(BaseConfigTest, ResourceCopyHandsWholeRootToDocumentTarget)
{
    DocumentTarget target;
    EXPECT_TRUE(BaseConfig().Parse(target, Testing::kConfigTestModule, "Document-utf8-photo.json", false));
    EXPECT_EQ(target.title, "installed");
    EXPECT_EQ(target.itemCount, 2u);
}

struct RejectedCopy
{
    const char* name;
    const char* text;
    const char* reason;
};

class RejectedDiskCopyTest : public ConfigFixture, public ::testing::WithParamInterface<RejectedCopy>
{};

TEST_P(RejectedDiskCopyTest, IsReplacedByResourceCopy)
{
    WriteFile("Document-utf8-photo.json", GetParam().text);
    DocumentTarget target;
    EXPECT_TRUE(BaseConfig().Parse(target, Testing::kConfigTestModule, "Document-utf8-photo.json", true));
    EXPECT_EQ(target.title, "installed");
}

TEST_P(RejectedDiskCopyTest, FailsWithItsReasonAsOnlyCopy)
{
    const std::string path = WriteFile("Only-utf8-photo.json", GetParam().text);
    DocumentTarget target;
    // An absolute path: the resource candidate is the module prefix followed
    // by the whole path, which does not exist either.
    EXPECT_EQ(LoaderFailure([&] { BaseConfig().Parse(target, Testing::kConfigTestModule, path, true); }),
              "Cannot read configuration: file \"Only-utf8-photo.json\" not found");
    EXPECT_FALSE(BaseConfig().Parse(target, Testing::kConfigTestModule, path, false));

    // The reason of the attempt itself, as the last attempt reports it.
    const FromFile<BaseConfig> probe(path);
    const std::string failure =
        LoaderFailure([&] { probe.Parse(target, Testing::kConfigTestModule, "Missing.json", true); });
    EXPECT_EQ(failure.rfind("Cannot read configuration: file \"Missing.json\" ", 0), 0u) << failure;
    if (GetParam().reason[0] != '\0') {
        EXPECT_EQ(failure, std::string("Cannot read configuration: file \"Missing.json\" ") + GetParam().reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RejectedDiskCopyTest,
    ::testing::Values(RejectedCopy{"VersionOne", R"({"config":{"schemaVersion":1,"title":"local"}})",
                                   "Unknown schema version of config"},
                      RejectedCopy{"NoVersion", R"({"config":{"title":"local"}})", "Unknown schema version of config"},
                      RejectedCopy{"VersionBeyondInt", R"({"config":{"schemaVersion":4294967296,"title":"local"}})",
                                   "Unknown schema version of config"},
                      RejectedCopy{"BrokenJson", R"({"config":{"schemaVersion":0,"title":)", ""},
                      RejectedCopy{"NotJson", "schemaVersion = 0", ""}),
    Testing::RowName());

TEST_F(BaseConfigTest, CandidatePaths)
{
    const std::string folder = Core::AppLocations::GetLocations().GetApplicationFolder().utf8string();
    EXPECT_EQ(BaseConfig::LocalPath("Hotkeys.json").toStdString(), folder + "/Hotkeys.json");
    EXPECT_EQ(BaseConfig::LocalPath("/home/me/UsersHotkeys.json").toStdString(), "/home/me/UsersHotkeys.json");
    EXPECT_EQ(BaseConfig::ResourcePath("GlimmoraUtil", "Fonts-utf8-photo.json", "configs").toStdString(),
              ":/GlimmoraUtil/configs/Fonts-utf8-photo.json");
    EXPECT_EQ(BaseConfig::ResourcePath("GlimmoraUtil", "/home/me/x.json", "configs").toStdString(),
              ":/GlimmoraUtil/configs//home/me/x.json");
}

TEST_F(BaseConfigTest, FillWritesVersionAndTargetAndReadsBack)
{
    const std::string path = m_folder.filePath("UsersHotkeys.json").toStdString();
    DocumentTarget written;
    written.title = "mine";
    written.itemCount = 3;
    BaseConfig::Fill(written, path);

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"schemaVersion\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"data\"")) << text.toStdString();

    DocumentTarget read;
    EXPECT_TRUE(BaseConfig().Parse(read, Testing::kConfigTestModule, path, true));
    EXPECT_EQ(read.title, "mine");
    EXPECT_EQ(read.itemCount, 3u);
}

TEST_F(BaseConfigTest, FillAndParseRemoveTemporaryFilesOfKilledWritesOfTheFile)
{
    const std::string path = m_folder.filePath("UsersHotkeys.json").toStdString();
    const QString killed = m_folder.filePath(".UsersHotkeys.json.tmp-0123456789");
    const QString ofAnotherFile = m_folder.filePath(".Hotkeys.json.tmp-0123456789");
    WriteFile(".UsersHotkeys.json.tmp-0123456789", std::string(1 << 20, 'x'));
    WriteFile(".Hotkeys.json.tmp-0123456789", "x");
    DocumentTarget written;
    written.title = "mine";
    BaseConfig::Fill(written, path);
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(ofAnotherFile));

    // The next start reads the file and clears what a killed write left.
    WriteFile(".UsersHotkeys.json.tmp-abcdefghij", "x");
    DocumentTarget read;
    EXPECT_TRUE(BaseConfig().Parse(read, Testing::kConfigTestModule, path, true));
    EXPECT_EQ(read.title, "mine");
    EXPECT_FALSE(QFile::exists(m_folder.filePath(".UsersHotkeys.json.tmp-abcdefghij")));
    EXPECT_TRUE(QFile::exists(ofAnotherFile));
}

TEST_F(BaseConfigTest, FillReplacesAnExistingFile)
{
    const std::string path = WriteFile("Replaced.json", "old text that is not JSON");
    DocumentTarget written;
    written.title = "new";
    BaseConfig::Fill(written, path);

    DocumentTarget read;
    EXPECT_TRUE(BaseConfig().Parse(read, Testing::kConfigTestModule, path, true));
    EXPECT_EQ(read.title, "new");
}

} // namespace
