#include "Applications/PhotoCore/Core/Details/ProjectArchive.h"

#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"
#include "ProcBridge/IBlob.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/IDataOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::Details::ProjectArchive;

namespace {

struct NameRow
{
    const char* name;
    const char* file;
    bool accepted;
};

class ProjectArchiveIsProjectTest : public ::testing::TestWithParam<NameRow>
{};

const NameRow kProjectRows[] = {
    {"ProjectExtension", "/a/photo.qzproject", true},
    {"AnyCase", "/a/photo.QZProject", true},
    {"KnownImageFormat", "/a/photo.jpg", false},
    {"UnknownExtension", "/a/photo.xyz", false},
    {"NoExtension", "/a/qzproject", false},
    {"ProjectBeforeAnotherExtension", "/a/photo.qzproject.jpg", false},
};

TEST_P(ProjectArchiveIsProjectTest, TellsByTheExtension)
{
    EXPECT_EQ(ProjectArchive::IsProject(ioPath(GetParam().file)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProjectArchiveIsProjectTest, ::testing::ValuesIn(kProjectRows), Testing::RowName());

class ProjectArchiveEntryNameTest : public ::testing::TestWithParam<NameRow>
{};

const NameRow kEntryRows[] = {
    {"FrameFile", "frame-000001", true},
    {"Session", "Session", true},
    {"DotsInside", "a..b.raw", true},
    {"Empty", "", false},
    {"Dot", ".", false},
    {"Parent", "..", false},
    {"ParentPath", "../x", false},
    {"Subfolder", "sub/x", false},
    {"Absolute", "/etc/x", false},
    {"BackslashParent", "..\\x", false},
    {"DriveRelative", "C:x", false},
};

TEST_P(ProjectArchiveEntryNameTest, OnlyPlainFileNamesAreTaken)
{
    EXPECT_EQ(ProjectArchive::IsPlainEntryName(GetParam().file), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProjectArchiveEntryNameTest, ::testing::ValuesIn(kEntryRows), Testing::RowName());

class ProjectArchiveTest : public ::testing::Test
{
protected:
    typedef std::vector<std::pair<std::string, std::string>> Entries;

    ioPath Path(const QString& name) const { return ioPath(m_dir.filePath(name).toStdString()); }

    ioPath MakeArchive(const QString& name, const Entries& entries, const std::string& productId = "P") const
    {
        const boost::intrusive_ptr<PhotoUtil::IBlobSerializer> writer =
            PhotoUtil::BlobSerializerZip::Create(PhotoUtil::SaltPassword(productId), Path(name));
        for (const auto& entry : entries) {
            const boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob(entry.first);
            output->Write(entry.second.data(), entry.second.size());
        }
        writer->Finish();
        return Path(name);
    }

    QByteArray Load(const QString& name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Files(const QString& folder) const
    {
        return QDir(m_dir.filePath(folder))
            .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    }

    QTemporaryDir m_dir;
};

TEST_F(ProjectArchiveTest, SessionEntryBecomesTheSessionFileAndFramesGoBesideIt)
{
    const ioPath archive = MakeArchive("photo.qzproject", {{"frame-1", "pixels"}, {"Session", "{\"text\":1}"}});
    ProjectArchive::Unpack(archive, Path("session/S42.json"), PhotoUtil::SaltPassword("P"));
    EXPECT_EQ(Load("session/S42.json"), QByteArray("{\"text\":1}"));
    EXPECT_EQ(Load("session/frame-1"), QByteArray("pixels"));
    EXPECT_EQ(Files("session"), (QStringList{"frame-1", "S42.json"}));
}

TEST_F(ProjectArchiveTest, EntryOutsideTheFolderRefusesTheWholeArchive)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("session"));
    const ioPath archive = MakeArchive("evil.qzproject", {{"Session", "{}"}, {"../x", "escaped"}});
    try {
        ProjectArchive::Unpack(archive, Path("session/S42.json"), PhotoUtil::SaltPassword("P"));
        FAIL() << "unpacked";
    } catch (const PhotoCore::PhotoCoreException& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Project entry is not a plain file name");
    }
    EXPECT_TRUE(Files("session").isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("x")));
}

TEST_F(ProjectArchiveTest, ImagesAndMissingFilesAreNoProjects)
{
    QFile image(m_dir.filePath("photo.jpg"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write("not looked at");
    image.close();
    ProjectArchive::Unpack(Path("photo.jpg"), Path("session/S42.json"), "pw");
    ProjectArchive::Unpack(Path("absent.qzproject"), Path("session/S42.json"), "pw");
    EXPECT_FALSE(QFile::exists(m_dir.filePath("session")));
}

TEST_F(ProjectArchiveTest, FolderTwoLevelsDownIsNotCreated)
{
    const ioPath archive = MakeArchive("photo.qzproject", {{"Session", "{}"}});
    try {
        ProjectArchive::Unpack(archive, Path("a/b/S42.json"), PhotoUtil::SaltPassword("P"));
        FAIL() << "unpacked";
    } catch (const PhotoCore::IOExceptionGlimmora& error) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::TEMP_STORAGE_ERROR);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(error), "Cannot create temp folder");
    }
}

TEST_F(ProjectArchiveTest, WrongPasswordReplacesNoFile)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("session"));
    {
        QFile previous(m_dir.filePath("session/S42.json"));
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous session");
    }
    const ioPath archive = MakeArchive("other.qzproject", {{"Session", std::string(5000, 's')}}, "OtherProduct");
    EXPECT_ANY_THROW(ProjectArchive::Unpack(archive, Path("session/S42.json"), PhotoUtil::SaltPassword("P")));
    EXPECT_EQ(Load("session/S42.json"), QByteArray("previous session"));
    EXPECT_EQ(Files("session"), QStringList{"S42.json"});
}

} // namespace
