#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/DroppedDownloadWait.h"

#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"
#include "TestSupport/Basics/LogCapture.h"
#include "ZQtDownloadManager/DownloadManager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Lowers the verbosity threshold so that the progress lines are written.
class VerboseProgressLog
{
public:
    VerboseProgressLog() : m_saved(FLAGS_v) { FLAGS_v = 30; }
    ~VerboseProgressLog() { FLAGS_v = m_saved; }

private:
    int m_saved;
};

TEST(DroppedDownloadWait, LogsProgressAtMostEveryFivePercent)
{
    PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
    QEventLoop loop;
    DroppedDownloadWait wait(result, loop, nullptr);
    VerboseProgressLog verbose;
    Testing::LogCapture log(google::GLOG_INFO);

    for (const double fraction : {0.01, 0.05, 0.07, 0.11})
        wait.OnProgress(fraction, QUrl("https://example.com/a.jpg"));

    const std::vector<std::string> lines = log.Texts(google::GLOG_INFO);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Progress: 5%");
    EXPECT_EQ(lines[1], "Progress: 11%");
}

TEST(DroppedDownloadWait, ADownloadThatNeverEndsTimesOut)
{
    PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
    QEventLoop loop;
    DroppedDownloadWait wait(result, loop, [](int, const QUrl&, const QString&) { ADD_FAILURE() << "completed"; });
    Util::DownloadManager manager(nullptr, nullptr);
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early.
    timer.setTimerType(Qt::PreciseTimer);
    wait.Connect(&manager, &timer);
    Testing::LogCapture log(google::GLOG_WARNING);

    // Nothing is downloaded; only the timer can end the wait.
    timer.start(DroppedDownloadWait::WAIT_MILLISECONDS);
    QElapsedTimer clock;
    clock.start();
    loop.exec();

    EXPECT_GE(clock.elapsed(), DroppedDownloadWait::WAIT_MILLISECONDS - 50);
    EXPECT_EQ(result, PhotoCore::DOWNLOAD_TIMEOUT);
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "Timeout expired"), 1);
}

TEST(DroppedDownloadWait, HandsTheCompletionOn)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("drop.jpg");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();

    PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
    QEventLoop loop;
    QString downloaded;
    DroppedDownloadWait wait(result, loop, [&](int error, const QUrl&, const QString& path) {
        result = static_cast<PhotoCore::PhotoCoreError>(error);
        downloaded = path;
        loop.quit();
    });
    Util::DownloadManager manager(nullptr, nullptr);
    QTimer timer;
    wait.Connect(&manager, &timer);
    manager.Download(QUrl::fromLocalFile(source), folder.filePath("copy.jpg"));
    timer.start(DroppedDownloadWait::WAIT_MILLISECONDS);
    loop.exec();

    EXPECT_EQ(static_cast<int>(result), 0);
    EXPECT_EQ(downloaded, folder.filePath("copy.jpg"));
}

TEST(DroppedDownloadWait, TheFinishedNoticeComesOnceAfterItsDelay)
{
    QObject handler;
    int notices = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 at = 0;
    DroppedDownloadWait::NotifyFinishedLater(&handler, [&] {
        ++notices;
        at = clock.elapsed();
    });
    QTest::qWait(DroppedDownloadWait::FINISHED_NOTICE_MILLISECONDS / 2);
    EXPECT_EQ(notices, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 3000));
    EXPECT_GE(at, DroppedDownloadWait::FINISHED_NOTICE_MILLISECONDS - 20);
}

TEST(DroppedDownloadWait, AFailedDropBecomesTheDownloadException)
{
    try {
        DroppedDownloadWait::ThrowDownloadFailure(PhotoCore::DOWNLOAD_TIMEOUT, "void Drop()", "Handler.cpp", 42);
        FAIL() << "nothing thrown";
    } catch (const PhotoCore::DownloadExceptionGlimmora& error) {
        const auto* code = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, PhotoCore::DOWNLOAD_TIMEOUT);
        const auto* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Cannot open uri");
        EXPECT_NE(boost::get_error_info<TagCallStack>(error), nullptr);
        const auto* line = boost::get_error_info<boost::throw_line>(error);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(*line, 42);
    }
}

} // namespace
