#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/RemovableDrives.h"

#include "TestSupport/Basics/RowName.h"

#include <QDir>
#include <QFile>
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
