#include "Applications/PhotoCore/Core/Details/SessionFile.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/CoreException.h"
#include "XylIO/JsonException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::Details::SessionFile;

namespace {

struct PathRow
{
    const char* name;
    const char* folder;
    const char* id;
    const char* path;
};

class SessionFilePathTest : public ::testing::TestWithParam<PathRow>
{};

const PathRow kPathRows[] = {
    {"FolderWithSeparator", "/tmp/sessions/", "A1", "/tmp/sessions/A1.json"},
    // Joined as text: a folder without its separator gives a sibling name.
    {"FolderWithoutSeparator", "/tmp/sessions", "A1", "/tmp/sessionsA1.json"},
    {"NoFolderMeansNoSession", "", "A1", ""},
    {"NoIdMeansNoSession", "/tmp/sessions/", "", ""},
};

TEST_P(SessionFilePathTest, JoinsFolderIdAndExtension)
{
    const PathRow& row = GetParam();
    EXPECT_EQ(SessionFile::GetPath(ioPath(row.folder), row.id).utf8string(), row.path);
}

INSTANTIATE_TEST_SUITE_P(Rows, SessionFilePathTest, ::testing::ValuesIn(kPathRows), Testing::RowName());

class SessionFileTest : public ::testing::Test
{
protected:
    ioPath Path(const QString& name) const { return ioPath(m_dir.filePath(name).toStdString()); }

    void Store(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Load(const QString& name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(SessionFileTest, WrittenTreeReadsBackUnderItsRootName)
{
    SessionFile::Write(Path("s.json"), R"({"PhotoCoreDump":{"ProductID":"P","List":[1,2]}})");
    const Core::Property root = SessionFile::Read(Path("s.json"));
    EXPECT_EQ(root.Name(), "PhotoCoreDump");
    EXPECT_EQ(root["ProductID"].GetString(), "P");
    EXPECT_EQ(root["List"].Count(), 2u);
}

TEST_F(SessionFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    Store("s.json", QByteArray(4096, 'x'));
    SessionFile::Write(Path("s.json"), "{}");
    EXPECT_EQ(Load("s.json"), QByteArray("{}"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.json"});
}

TEST_F(SessionFileTest, WriteIntoAMissingFolderThrows)
{
    EXPECT_THROW(SessionFile::Write(Path("missing/s.json"), "{}"), Core::CoreException);
}

struct RootRow
{
    const char* name;
    const char* text;
};

class SessionFileRootTest : public SessionFileTest, public ::testing::WithParamInterface<RootRow>
{};

const RootRow kRootRows[] = {
    {"OtherRootName", R"({"SomethingElse":{"ProductID":"P"}})"},
    {"SecondMember", R"({"PhotoCoreDump":{},"Extra":1})"},
    {"EmptyObject", "{}"},
    {"TopLevelArray", R"([{"PhotoCoreDump":{}}])"},
    {"TopLevelNumber", "5"},
};

TEST_P(SessionFileRootTest, AnyOtherDocumentIsNoSession)
{
    Store("s.json", GetParam().text);
    try {
        SessionFile::Read(Path("s.json"));
        FAIL() << "read";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Cannot load last session info");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SessionFileRootTest, ::testing::ValuesIn(kRootRows), Testing::RowName());

TEST_F(SessionFileTest, MalformedTextAndMissingFileThrowTheFoundationsExceptions)
{
    Store("broken.json", R"({"PhotoCoreDump":{)");
    EXPECT_THROW(SessionFile::Read(Path("broken.json")), Core::JsonException);
    EXPECT_THROW(SessionFile::Read(Path("absent.json")), Core::CoreException);
}

} // namespace
