#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PathDetails.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/DiskSpace.h"

#include <boost/exception/get_error_info.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;

namespace {

struct SeparatorRow
{
    const char* name;
    QString path;
    QString expected;
};

class AddLastSeparatorTable : public ::testing::TestWithParam<SeparatorRow>
{};

TEST_P(AddLastSeparatorTable, EndsInExactlyOneSeparator)
{
    EXPECT_EQ(Glimmora::AddLastSeparator(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, AddLastSeparatorTable,
                         ::testing::Values(SeparatorRow{"Empty", "", "/"},
                                           SeparatorRow{"WithoutSeparator", "/a/b", "/a/b/"},
                                           SeparatorRow{"WithSeparator", "/a/b/", "/a/b/"},
                                           SeparatorRow{"Root", "/", "/"}),
                         Testing::RowName());

TEST(PathUtils, PlatformFileNamesKeepTheirCase)
{
    // Two files that differ only in case are two files here.
    EXPECT_EQ(Glimmora::GetPlatformFileName("/Photos/IMG.JPG"), "/Photos/IMG.JPG");
    EXPECT_NE(Glimmora::GetPlatformFileName("/p/a.jpg"), Glimmora::GetPlatformFileName("/p/A.jpg"));
    EXPECT_EQ(Glimmora::GetPlatformFileName("/p/\xc3\x84pfel.jpg"), "/p/\xc3\x84pfel.jpg");
}

TEST(PathUtils, FromNativeGivesPortableSeparators)
{
    EXPECT_EQ(Glimmora::FromNative(QString("/a/b c/d.png")).utf8string(), "/a/b c/d.png");
    EXPECT_EQ(Glimmora::FromNative(ioPath("/x/\xc3\xa9.jpg")).utf8string(), "/x/\xc3\xa9.jpg");
}

TEST(PathUtils, StandardWritablePathIsNeverEmpty)
{
    EXPECT_FALSE(Glimmora::GetStandardWritablePath(QStandardPaths::PicturesLocation).isEmpty());
    EXPECT_FALSE(Glimmora::GetStandardWritablePath(QStandardPaths::DocumentsLocation).isEmpty());
}

/// A sysfs tree with a fixed disk (sda), a USB stick (sdb, not flagged
/// removable, found by its bus) and a card reader (sdc, flagged removable,
/// no partitions), and the mount table that goes with it.
class RemovableDrivesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_sysfs = m_folder.filePath("sys");
        Disk("devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda", "sda1", "0");
        Disk("devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb", "sdb1", "0");
        Disk("devices/pci0000:00/0000:00:1c.0/mmc_host/mmc0/block/sdc", "", "1");
        m_mounts = m_folder.filePath("mounts");
        QFile mounts(m_mounts);
        ASSERT_TRUE(mounts.open(QIODevice::WriteOnly));
        mounts.write("/dev/sda1 / ext4 rw,relatime 0 0\n"
                     "proc /proc proc rw 0 0\n"
                     "tmpfs /tmp tmpfs rw 0 0\n"
                     "/dev/sdb1 /media/me/USB\\040STICK vfat rw 0 0\n"
                     "/dev/sdc /media/me/card exfat rw 0 0\n");
    }

    void Disk(const QString& device, const QString& partition, const QByteArray& removable)
    {
        const QString disk = m_sysfs + "/" + device;
        ASSERT_TRUE(QDir().mkpath(disk));
        QFile flag(disk + "/removable");
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
        flag.write(removable + "\n");
        ASSERT_TRUE(QDir().mkpath(m_sysfs + "/class/block"));
        const QString name = device.section('/', -1);
        ASSERT_TRUE(QFile::link(disk, m_sysfs + "/class/block/" + name));
        if (!partition.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(disk + "/" + partition));
            QFile number(disk + "/" + partition + "/partition");
            ASSERT_TRUE(number.open(QIODevice::WriteOnly));
            number.write("1\n");
            ASSERT_TRUE(QFile::link(disk + "/" + partition, m_sysfs + "/class/block/" + partition));
        }
    }

    std::vector<std::string> Removable(const std::vector<ioPath>& paths) const
    {
        std::vector<std::string> result;
        for (const ioPath& path : Glimmora::Details::GetRemovable(paths, m_mounts, m_sysfs))
            result.push_back(path.utf8string());
        return result;
    }

    QTemporaryDir m_folder;
    QString m_sysfs;
    QString m_mounts;
};

TEST_F(RemovableDrivesTest, KeepsOnlyPathsOnRemovableDrivesGroupedByMount)
{
    // Mount points in ascending order ("U" sorts before "c"), input order
    // within a mount; the escaped blank of the mount table is a blank.
    const std::vector<std::string> expected{"/media/me/USB STICK/a.jpg", "/media/me/USB STICK/c.jpg",
                                            "/media/me/card/x.jpg"};
    EXPECT_EQ(Removable({ioPath("/media/me/USB STICK/a.jpg"), ioPath("/home/me/b.jpg"), ioPath("/media/me/card/x.jpg"),
                         ioPath("/media/me/USB STICK/c.jpg"), ioPath("/tmp/t.png")}),
              expected);
}

TEST_F(RemovableDrivesTest, AFolderNamedLikeAMountIsNotOnIt)
{
    EXPECT_EQ(Removable({ioPath("/media/me/cardboard/x.jpg"), ioPath("/media/me/USB STICK")}),
              std::vector<std::string>{"/media/me/USB STICK"});
    EXPECT_EQ(Removable({ioPath("/media/me/cardboard/x.jpg")}), std::vector<std::string>());
}

TEST_F(RemovableDrivesTest, WithoutAMountTableNothingIsRemovable)
{
    EXPECT_TRUE(
        Glimmora::Details::GetRemovable({ioPath("/media/me/card/x.jpg")}, m_folder.filePath("none"), m_sysfs).empty());
}

} // namespace

namespace {

struct FreeSpaceRow
{
    const char* name;
    int64_t bytes;
    bool enough;
};

class CheckTempDirPathTable : public ::testing::TestWithParam<FreeSpaceRow>
{
protected:
    void TearDown() override { Util::SetAvailableDiskSpaceFunction(nullptr); }
};

TEST_P(CheckTempDirPathTable, NeedsMoreThanOneGibibyte)
{
    const int64_t bytes = GetParam().bytes;
    Util::SetAvailableDiskSpaceFunction([bytes](const ioPath&) { return bytes; });
    if (GetParam().enough) {
        EXPECT_NO_THROW(Glimmora::CheckTempDirPath());
        return;
    }
    try {
        Glimmora::CheckTempDirPath();
        ADD_FAILURE() << "no exception";
    } catch (const PhotoCore::PhotoCoreException& e) {
        const PhotoCore::PhotoCoreError* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::TEMP_STORAGE_ERROR);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, CheckTempDirPathTable,
                         ::testing::Values(FreeSpaceRow{"ExactlyOneGibibyte", 1073741824, false},
                                           FreeSpaceRow{"OneByteMore", 1073741825, true},
                                           FreeSpaceRow{"DriveCannotBeAsked", -1, false}),
                         Testing::RowName());

TEST(TempDirPath, SubFolderNameJoinsOrganisationProductAndMajorVersion)
{
    EXPECT_EQ(Glimmora::Details::ProductSubFolderName("Org", "P1", Core::Version(3, 2)), "Org_P1_3");
    EXPECT_EQ(Glimmora::Details::ProductSubFolderName("Org", "P1", Core::Version(-1)), "Org_P1_-1");
}

class ResolveTempDirPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_default = m_folder.filePath("default") + "/";
    }

    std::string Resolve(const std::string& stored, bool create) const
    {
        return Glimmora::Details::ResolveTempDirPath(stored, m_default, "Org_P1_3", create);
    }

    QTemporaryDir m_folder;
    QString m_default;
};

TEST_F(ResolveTempDirPathTest, TheStoredDefaultComesBackWithoutASubFolder)
{
    for (bool create : {false, true}) {
        SCOPED_TRACE(create);
        EXPECT_EQ(Resolve(m_default.toStdString(), create), m_default.toStdString());
    }
}

TEST_F(ResolveTempDirPathTest, TheDefaultWithoutItsSeparatorIsStillTheDefault)
{
    const std::string stored = m_folder.filePath("default").toStdString();
    EXPECT_EQ(Resolve(stored, true), stored);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(stored)).isDir());
}

TEST_F(ResolveTempDirPathTest, AChosenFolderGetsItsMadeSubFolderOnlyWhenCreating)
{
    const std::string chosen = m_folder.filePath("Temp").toStdString();
    EXPECT_EQ(Resolve(chosen, false), chosen);
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("Temp")));
    EXPECT_EQ(Resolve(chosen, true), chosen + "/Org_P1_3/");
    EXPECT_TRUE(QFileInfo(m_folder.filePath("Temp/Org_P1_3")).isDir());
}

} // namespace
