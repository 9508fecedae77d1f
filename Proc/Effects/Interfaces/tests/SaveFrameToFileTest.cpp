#include "Proc/Effects/Interfaces/SaveFrameToFile.h"

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Orvane;

namespace {

/// The codec descriptions of the framework's data helper for PNG.
const std::string PNG_CODEC = "png";

/// A BGR24 frame whose pixel (x, y) is blue x * 40, green y * 60, red 200.
boost::intrusive_ptr<Proc::IDataVideo> TestFrame(uint32_t width, uint32_t height)
{
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(width, height));
    auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uint8_t>(x * 40);
            row[3 * x + 1] = static_cast<uint8_t>(y * 60);
            row[3 * x + 2] = 200;
        }
    }
    return frame;
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveFrameToFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QTemporaryDir m_folder;
};

TEST_F(SaveFrameToFileTest, PngFileDecodesToTheFrame)
{
    const QString path = m_folder.filePath("frame.png");
    ASSERT_TRUE(Proc::SaveFrameToFile(Utf8(path), PNG_CODEC, TestFrame(4, 3)));
    const QImage image(path, "PNG");
    ASSERT_EQ(image.size(), QSize(4, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(x, y), qRgb(200, y * 60, x * 40)) << x << "," << y;
}

TEST_F(SaveFrameToFileTest, ExistingLongerFileIsReplacedCompletely)
{
    const QString path = m_folder.filePath("frame.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1 << 20, 'x'));
    }
    ASSERT_TRUE(Proc::SaveFrameToFile(Utf8(path), PNG_CODEC, TestFrame(2, 2)));
    const QByteArray written = ReadAll(path);
    EXPECT_LT(written.size(), 1 << 20);
    EXPECT_TRUE(written.startsWith("\x89PNG"));
    EXPECT_FALSE(QImage::fromData(written, "PNG").isNull());
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST_F(SaveFrameToFileTest, WriteToAFullDeviceFails)
{
    struct stat device
    {};
    if (::stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(Proc::SaveFrameToFile("/dev/full", PNG_CODEC, TestFrame(2, 2)));
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device is still a device";
}

/// Lowers the largest file this process may write while it lives; writes
/// past it fail (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(SaveFrameToFileTest, FailedWriteKeepsTheOldFileWhole)
{
    const QString path = m_folder.filePath("kept.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    // A noisy frame whose PNG is far larger than the limit.
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(64, 64));
    auto plane = frame->GetPlane(0);
    uint32_t state = 2463534242u;
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            plane.GetOffsetPtr(x, y)[0] = static_cast<uint8_t>(state);
        }
    }
    bool saved = true;
    {
        const FileSizeLimit limit(512);
        saved = Proc::SaveFrameToFile(Utf8(path), PNG_CODEC, frame);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(path), QByteArray("old content"));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

TEST_F(SaveFrameToFileTest, MissingFolderFailsAndLeavesNoFile)
{
    const QString path = m_folder.filePath("missing/frame.png");
    EXPECT_FALSE(Proc::SaveFrameToFile(Utf8(path), PNG_CODEC, TestFrame(2, 2)));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("missing")));
}

TEST_F(SaveFrameToFileTest, FolderInTheWayFails)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("taken.png"));
    EXPECT_FALSE(Proc::SaveFrameToFile(Utf8(m_folder.filePath("taken.png")), PNG_CODEC, TestFrame(2, 2)));
    EXPECT_TRUE(QFileInfo(m_folder.filePath("taken.png")).isDir());
}

TEST_F(SaveFrameToFileTest, RejectedCodecThrowsBeforeTheTargetIsTouched)
{
    const QString path = m_folder.filePath("kept.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    EXPECT_ANY_THROW(Proc::SaveFrameToFile(Utf8(path), "no-such-codec", TestFrame(2, 2)));
    EXPECT_EQ(ReadAll(path), QByteArray("old content"));
}

TEST_F(SaveFrameToFileTest, NameOutsideAsciiIsWrittenExactly)
{
    const QString path = m_folder.filePath(QString::fromUtf8("\xE5\x86\x99\xE7\x9C\x9F \xC3\xA9t\xC3\xA9.png"));
    ASSERT_TRUE(Proc::SaveFrameToFile(Utf8(path), PNG_CODEC, TestFrame(2, 2)));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace
