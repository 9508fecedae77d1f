#include "PhotoUtil/Interfaces/Zip/Details/FileBuffer.h"

#include "TestSupport/Basics/LogCapture.h"

#include <gtest/gtest.h>

#include <glog/logging.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoUtil;

namespace {

std::string Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

class FileBufferDevice : public ::testing::Test
{
protected:
    QString Path() const { return QDir(m_dir.path()).filePath("archive.zip"); }
    QTemporaryDir m_dir;
};

TEST_F(FileBufferDevice, PassesWritesAndSeeksThroughToTheFile)
{
    FileBuffer::Buffer buffer(ioPath(Path().toStdString()));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_EQ(buffer.write("abcdef", 6), 6);
    EXPECT_EQ(buffer.pos(), 6);
    EXPECT_EQ(buffer.size(), 6);
    EXPECT_TRUE(buffer.atEnd());
    ASSERT_TRUE(buffer.seek(2));
    EXPECT_FALSE(buffer.atEnd());
    EXPECT_EQ(buffer.write("XY", 2), 2);
    EXPECT_EQ(buffer.pos(), 4);
    EXPECT_FALSE(buffer.canReadLine());
    EXPECT_FALSE(buffer.seek(-1));
    // Nothing replaces the target before the device closes.
    EXPECT_FALSE(QFile::exists(Path()));
    buffer.close();
    EXPECT_TRUE(buffer.IsWritten());
    EXPECT_EQ(Content(Path()), "abXYef");
}

TEST_F(FileBufferDevice, CancelledDeviceLeavesTheFileUntouched)
{
    {
        QFile old(Path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    FileBuffer::Buffer buffer(ioPath(Path().toStdString()));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    buffer.write("new", 3);
    buffer.Cancel();
    buffer.close();
    EXPECT_FALSE(buffer.IsWritten());
    EXPECT_EQ(Content(Path()), "old");
}

TEST_F(FileBufferDevice, OpenFailsWhenTheFileCannotBeCreated)
{
    FileBuffer::Buffer buffer(ioPath(QDir(m_dir.path()).filePath("missing/archive.zip").toStdString()));
    EXPECT_FALSE(buffer.open(QIODevice::WriteOnly));
    EXPECT_FALSE(buffer.isOpen());
}

TEST_F(FileBufferDevice, ReadIsRefused)
{
    FileBuffer::Buffer buffer(ioPath(Path().toStdString()));
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    Testing::LogCapture log(google::GLOG_ERROR);
    char byte = 0;
    try {
        buffer.readData(&byte, 1);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not implemented");
    }
    google::FlushLogFiles(google::GLOG_INFO);
    const std::vector<std::string> lines = log.Texts(google::GLOG_ERROR);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Trying to read from write only stream");
}

} // namespace
