#include "PhotoUtil/Config/SimplePropertyConfig.h"

#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoUtil::Config::SimplePropertyConfig;

namespace {

const char kTags[] = R"({"beach":{"en":"beach,shore"},"dog":{"en":"dog,puppy"},"cat":{"en":"cat,kitten"}})";

void Write(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class SimplePropertyConfigTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    ioPath PathOf(const char* name) const { return ioPath(m_folder.filePath(name).toStdString()); }

    QTemporaryDir m_folder;
};

TEST_F(SimplePropertyConfigTest, VisitsTopLevelMembersInFileOrder)
{
    Write(m_folder.filePath("Tags.json"), kTags);
    SimplePropertyConfig config(PathOf("Tags.json"));

    EXPECT_EQ(config.Count(), 3u);
    std::vector<std::string> visited;
    EXPECT_FALSE(config.Parse([&](const Core::Property& member) {
        visited.push_back(member.Name());
        return false;
    }));
    EXPECT_EQ(visited, (std::vector<std::string>{"beach", "dog", "cat"}));
}

TEST_F(SimplePropertyConfigTest, StopsAtFirstVisitorThatReturnsTrue)
{
    Write(m_folder.filePath("Tags.json"), kTags);
    SimplePropertyConfig config(PathOf("Tags.json"));

    int visits = 0;
    EXPECT_TRUE(config.Parse([&](const Core::Property& member) {
        ++visits;
        return member.Name() == "dog";
    }));
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(config.Count(), 3u) << "Parse changes nothing";
}

TEST_F(SimplePropertyConfigTest, MissingFileThrowsFromTheReader)
{
    EXPECT_ANY_THROW(SimplePropertyConfig(PathOf("Nowhere.json")));
}

TEST_F(SimplePropertyConfigTest, MalformedFileThrowsFromTheReader)
{
    Write(m_folder.filePath("Broken.json"), "{\"beach\":");
    EXPECT_ANY_THROW(SimplePropertyConfig(PathOf("Broken.json")));
}

TEST_F(SimplePropertyConfigTest, CopyNextToExecutableWinsWhileApplicationExists)
{
    Write(m_folder.filePath("SimplePropertyConfigTest-tags.json"), kTags);

    int argc = 1;
    char name[] = "ConfigTests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    const QString besideExecutable = QCoreApplication::applicationDirPath() + "/SimplePropertyConfigTest-tags.json";
    Write(besideExecutable, R"({"only":1})");

    const ioPath path = PathOf("SimplePropertyConfigTest-tags.json");
    const uint64_t count = SimplePropertyConfig(path).Count();
    QFile::remove(besideExecutable);

    EXPECT_EQ(count, 1u);
    EXPECT_EQ(SimplePropertyConfig(path).Count(), 3u) << "the path itself once nothing lies beside the executable";
}

} // namespace
