#include "ZQtDownloadManager/DownloadManager.h"

#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Basics/ScopedEnvironmentVariable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using Orvane::Util::DownloadManager;

namespace {

// Answers every request with one fixed HTTP response, on 127.0.0.1.
class FixedHttpServer : public QObject
{
public:
    explicit FixedHttpServer(QByteArray response) : m_response(std::move(response))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // A request may arrive in several reads: it is answered, and
                // counted, once its header is complete.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray header = socket->property("header").toByteArray() + socket->readAll();
                    socket->setProperty("header", header);
                    if (!header.contains("\r\n\r\n") || socket->property("answered").toBool()) {
                        return;
                    }
                    socket->setProperty("answered", true);
                    ++requests;
                    socket->write(m_response);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

QByteArray HttpResponse(const char* status, const QByteArray& body)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray DownloadBody()
{
    QByteArray body;
    for (int i = 0; i < 200000; ++i)
        body.append(static_cast<char>(i * 7));
    return body;
}

struct DownloadOutcome
{
    int error = -1;
    QString path;
    int progressReports = 0;
    int starts = 0;
};

DownloadOutcome RunDownload(DownloadManager& manager, const QUrl& url, const QString& target)
{
    QSignalSpy complete(&manager, &DownloadManager::DownloadComplete);
    QSignalSpy progress(&manager, &DownloadManager::Progress);
    QSignalSpy started(&manager, &DownloadManager::StartDownloading);
    manager.Download(url, target);
    DownloadOutcome outcome;
    if (!complete.wait(10000) && complete.isEmpty())
        return outcome;
    EXPECT_EQ(complete.count(), 1);
    outcome.error = complete.at(0).at(0).toInt();
    EXPECT_EQ(complete.at(0).at(1).toUrl(), url);
    outcome.path = complete.at(0).at(2).toString();
    outcome.progressReports = progress.count();
    outcome.starts = started.count();
    return outcome;
}

// Points the application cache, where the private folders go, at a folder of
// the test's own: the test mains put Qt's standard folders in test mode, under
// the home folder.
struct OwnCache
{
    QTemporaryDir home;
    Testing::ScopedEnvironmentVariable variable{"HOME", home.path().toStdString()};
};

QByteArray ReadDownloaded(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DownloadManager, CopiesAFileUrlIntoAPrivateFolderOfTheCache)
{
    OwnCache cache;
    QTemporaryDir folder;
    const QString source = folder.filePath("photo.jpg");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DownloadBody());
    file.close();

    QString downloadedFolder;
    {
        DownloadManager manager(nullptr, nullptr);
        const DownloadOutcome outcome = RunDownload(manager, QUrl::fromLocalFile(source), QString());
        EXPECT_EQ(outcome.error, DownloadManager::NoError);
        EXPECT_EQ(QFileInfo(outcome.path).fileName(), "photo.jpg");
        EXPECT_NE(QFileInfo(outcome.path).absolutePath(), QFileInfo(source).absolutePath());
        EXPECT_EQ(ReadDownloaded(outcome.path), DownloadBody());
        EXPECT_EQ(outcome.starts, 1);
        EXPECT_GE(outcome.progressReports, 1);
        downloadedFolder = QFileInfo(outcome.path).absolutePath();
        EXPECT_EQ(QFileInfo(downloadedFolder).path(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        EXPECT_TRUE(downloadedFolder.startsWith(cache.home.path()));
        const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_EQ(QFileInfo(downloadedFolder).permissions() & othersMay, QFileDevice::Permissions());
        EXPECT_EQ(QDir(downloadedFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"photo.jpg"});
    }
    EXPECT_FALSE(QDir(downloadedFolder).exists()) << "the private folder goes with the manager";
}

TEST(DownloadManager, FollowsAtMostFiveRedirects)
{
    // Every answer sends the client back to the same address.
    FixedHttpServer server("HTTP/1.1 302 Found\r\nLocation: /loop.jpg\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
    DownloadManager manager(nullptr, nullptr);
    const DownloadOutcome outcome = RunDownload(manager, server.Url("/loop.jpg"), QString());
    EXPECT_EQ(outcome.error, DownloadManager::TransferFailed);
    EXPECT_TRUE(outcome.path.isEmpty());
    // The first request, five redirects and, as Qt counts, the one refused;
    // Qt may send a request once more when the server closed the connection
    // under it. Either way far from Qt's own limit of fifty.
    EXPECT_GE(server.requests, 6);
    EXPECT_LE(server.requests, 12);
}

TEST(DownloadManager, LeavesTheFileWhenAutoRemoveIsOff)
{
    OwnCache cache;
    QTemporaryDir folder;
    const QString source = folder.filePath("keep.png");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    QString path;
    {
        DownloadManager manager(nullptr, nullptr);
        manager.SetAutoRemoveTemporaryFiles(false);
        path = RunDownload(manager, QUrl::fromLocalFile(source), QString()).path;
    }
    EXPECT_EQ(ReadDownloaded(path), "png");
    QDir(QFileInfo(path).absolutePath()).removeRecursively();
}

TEST(DownloadManager, FetchesOverHttpToTheGivenTarget)
{
    FixedHttpServer server(HttpResponse("200 OK", DownloadBody()));
    QTemporaryDir folder;
    DownloadManager manager(nullptr, nullptr);
    const QString target = folder.filePath("dropped.jpg");

    const DownloadOutcome outcome = RunDownload(manager, server.Url("/images/a.jpg"), target);

    EXPECT_EQ(outcome.error, DownloadManager::NoError);
    EXPECT_EQ(outcome.path, target);
    EXPECT_EQ(ReadDownloaded(target), DownloadBody());
    EXPECT_GE(outcome.progressReports, 1);
}

struct FailureRow
{
    const char* name;
    QByteArray response;
    const char* path;
    qint64 cap;
    int error;
};

class DownloadFailures : public ::testing::TestWithParam<FailureRow>
{};

TEST_P(DownloadFailures, ReportAnErrorAndLeaveNoFile)
{
    const FailureRow& row = GetParam();
    FixedHttpServer server(row.response);
    QTemporaryDir folder;
    DownloadManager manager(nullptr, nullptr);
    manager.SetMaximumSize(row.cap);
    const QString target = folder.filePath("out.jpg");

    const DownloadOutcome outcome = RunDownload(manager, server.Url(row.path), target);

    EXPECT_EQ(outcome.error, row.error);
    EXPECT_TRUE(outcome.path.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Http, DownloadFailures,
                         ::testing::Values(FailureRow{"NotFound", HttpResponse("404 Not Found", "missing"), "/a.jpg",
                                                      1 << 20, DownloadManager::TransferFailed},
                                           FailureRow{"LargerThanTheCap", HttpResponse("200 OK", DownloadBody()),
                                                      "/a.jpg", 1000, DownloadManager::TooLarge}),
                         Testing::RowName());

TEST(DownloadManager, RefusesOtherSchemesAndMissingFiles)
{
    QTemporaryDir folder;
    DownloadManager manager(nullptr, nullptr);
    EXPECT_EQ(RunDownload(manager, QUrl("ftp://127.0.0.1/a.jpg"), QString()).error, DownloadManager::UnsupportedScheme);
    EXPECT_EQ(RunDownload(manager, QUrl("data:image/png;base64,AAAA"), QString()).error,
              DownloadManager::UnsupportedScheme);
    const DownloadOutcome missing =
        RunDownload(manager, QUrl::fromLocalFile(folder.filePath("absent.jpg")), folder.filePath("out.jpg"));
    EXPECT_EQ(missing.error, DownloadManager::TransferFailed);
    EXPECT_FALSE(QFile::exists(folder.filePath("out.jpg")));
}

TEST(DownloadManager, AUrlPathCannotLeaveThePrivateFolder)
{
    OwnCache cache;
    FixedHttpServer server(HttpResponse("200 OK", "x"));
    DownloadManager manager(nullptr, nullptr);
    const DownloadOutcome outcome = RunDownload(manager, server.Url("/a/..%2F..%2Fescape.jpg"), QString());
    ASSERT_EQ(outcome.error, DownloadManager::NoError);
    EXPECT_TRUE(QFileInfo(outcome.path).absolutePath().startsWith(cache.home.path()));
    EXPECT_EQ(QFileInfo(outcome.path).fileName(), "escape.jpg");
}

TEST(DownloadManager, ACancelledDownloadReportsNothingAndLeavesNoFile)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("big.jpg");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DownloadBody());
    file.close();
    DownloadManager manager(nullptr, nullptr);
    QSignalSpy complete(&manager, &DownloadManager::DownloadComplete);
    const QString target = folder.filePath("out.jpg");
    manager.Download(QUrl::fromLocalFile(source), target);
    manager.Cancel(QUrl::fromLocalFile(source));
    QTest::qWait(50);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
