#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/DownloadableResource.h"

#include "App/Application/Application.h"
#include "AppKernel/ILinksManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/ResourceValidator.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Serves fixed bodies by path on 127.0.0.1; other paths get a 404.
class ResourceServer : public QObject
{
public:
    std::map<QString, QByteArray> bodies;

    ResourceServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
        });
    }

    QString Template() const { return QString("http://127.0.0.1:%1/%2").arg(server.serverPort()).arg("%1/%2.%3"); }

private:
    void Answer(QTcpSocket& socket)
    {
        const QList<QByteArray> request = socket.readAll().split(' ');
        if (request.size() < 2)
            return;
        const auto body = bodies.find(QString::fromUtf8(request[1]));
        const QByteArray status = body == bodies.end() ? "404 Not Found" : "200 OK";
        const QByteArray content = body == bodies.end() ? QByteArray() : body->second;
        socket.write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(content.size())
                     + "\r\nConnection: close\r\n\r\n" + content);
        socket.disconnectFromHost();
    }

    QTcpServer server;
};

class TemplateLinks : public App::ILinksManager
{
public:
    explicit TemplateLinks(QString contentTemplate) : contentTemplate(std::move(contentTemplate)) {}
    QString GetUrl(const QString&) const override { return QString(); }
    QString GetUrl(URLKeys key) const override
    {
        return key == DOWNLOAD_MEDIA_CONTENT_URL ? contentTemplate : QString();
    }
    QString GenerateUrl(const QString& url, const QMap<QString, QString>&) const override { return url; }
    void OpenUrl(const QString&) const override {}
    void OpenUrl(URLKeys) const override {}

private:
    QString contentTemplate;
};

QByteArray ZipOf(const std::vector<std::pair<QString, QByteArray>>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("archive.zip");
    {
        QuaZip zip(path);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        for (const auto& entry : entries) {
            QuaZipFile file(&zip);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)));
            file.write(entry.second);
            file.close();
        }
        zip.close();
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QStringList DownloadFolders()
{
    QStringList folders;
    for (const QString& root : {QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation)})
        folders += QDir(root).entryList({"download-*"}, QDir::Dirs);
    return folders;
}

using StatusLog = std::vector<std::pair<DownloadStatus, int32_t>>;

class DownloadableResourceTest : public ::testing::Test
{
protected:
    DownloadableResourceTest()
    {
        app()->SetLinksManager(std::make_shared<TemplateLinks>(server.Template()));
        // Named after the test: the resources folder is the program's.
        name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        resource = std::make_unique<DownloadableResource>();
        resource->Init(name, "dat.zip", "libraries");
        resource->SetStatusCallback([this](const DownloadInfo& info) { log.emplace_back(info.status, info.progress); });
        foldersBefore = DownloadFolders();
    }

    static App::Application* app() { return qobject_cast<App::Application*>(QCoreApplication::instance()); }

    QString TargetPath() const
    {
        return QString::fromStdString(PhotoUtil::GetDownloadableResourcesPath("libraries")) + "/" + name + ".dat";
    }

    bool WaitForEnd()
    {
        return QTest::qWaitFor(
            [this] {
                return !log.empty()
                       && (log.back().first == DownloadStatus::Ready || log.back().first == DownloadStatus::Failed);
            },
            10000);
    }

    ResourceServer server;
    QString name;
    std::unique_ptr<DownloadableResource> resource;
    StatusLog log;
    QStringList foldersBefore;
};

TEST_F(DownloadableResourceTest, ForcedStartDownloadsAndKeepsOnlyTheFirstEntry)
{
    server.bodies["/libraries/" + name + ".dat.zip"] = ZipOf({{"weights.bin", "first"}, {"other.bin", "second"}});
    int ready = 0;
    resource->SetDownloadHandler([&ready](bool ok, const IDownloadableResourceInfo&) { ready += ok ? 1 : -100; });
    resource->StartDownload(true);
    resource->StartDownload(true); // busy: nothing
    ASSERT_TRUE(WaitForEnd());

    ASSERT_GE(log.size(), 4U);
    EXPECT_EQ(log.front(), std::make_pair(DownloadStatus::NotReady, 0));
    EXPECT_EQ(log[1], std::make_pair(DownloadStatus::Downloading, 0));
    EXPECT_EQ(log[log.size() - 2], std::make_pair(DownloadStatus::Downloading, 100));
    EXPECT_EQ(log.back(), std::make_pair(DownloadStatus::Ready, 100));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(resource->GetFilePath(), TargetPath());
    QFile file(TargetPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "first");
    QTest::qWait(50);
    EXPECT_EQ(DownloadFolders(), foldersBefore);
}

struct FailedDownloadRow
{
    const char* name;
    bool served;
    int32_t progress;
};

class FailedDownloadTest : public DownloadableResourceTest, public ::testing::WithParamInterface<FailedDownloadRow>
{};

TEST_P(FailedDownloadTest, FailsWithTheStepThatFailed)
{
    if (GetParam().served)
        server.bodies["/libraries/" + name + ".dat.zip"] = "this is no zip archive";
    bool failed = false;
    resource->SetDownloadHandler([&failed](bool ok, const IDownloadableResourceInfo&) { failed = !ok; });
    resource->StartDownload(true);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(log.back(), std::make_pair(DownloadStatus::Failed, GetParam().progress));
    EXPECT_TRUE(failed);
    EXPECT_EQ(resource->GetFilePath(), "");
    EXPECT_FALSE(QFile::exists(TargetPath()));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedDownloadTest,
                         ::testing::Values(FailedDownloadRow{"NotFound", false, 0},
                                           FailedDownloadRow{"CorruptArchive", true, 100}),
                         [](const ::testing::TestParamInfo<FailedDownloadRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DownloadableResourceTest, ACopyBesideTheProgramWinsUntouched)
{
    const QString beside = QCoreApplication::applicationDirPath() + "/" + name + ".dat";
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shipped");
    }
    resource->StartDownload(true);
    EXPECT_EQ(log, (StatusLog{{DownloadStatus::Ready, 100}}));
    EXPECT_EQ(resource->GetFilePath(), beside);
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "shipped");
    file.close();
    QFile::remove(beside);
}

TEST_F(DownloadableResourceTest, DestructionDuringTheUnpackWaitsAndReportsNothing)
{
    QByteArray big(32 << 20, '\0');
    for (int i = 0; i < big.size(); i += 4096)
        big[i] = static_cast<char>(i / 4096);
    server.bodies["/libraries/" + name + ".dat.zip"] = ZipOf({{"weights.bin", big}});
    resource->StartDownload(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !log.empty() && log.back() == std::make_pair(DownloadStatus::Downloading, 100); }, 10000));
    const size_t reported = log.size();
    resource.reset();
    QTest::qWait(100);
    EXPECT_EQ(log.size(), reported);
}

} // namespace

namespace {

TEST_F(DownloadableResourceTest, AFileThatPassesTheCheckIsReadyWithoutADownload)
{
    QDir().mkpath(QFileInfo(TargetPath()).absolutePath());
    {
        QFile file(TargetPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ResourceValidatorManager validator; // no list of the folder: any file present passes
    int ready = 0;
    resource->SetDownloadHandler([&ready](bool ok, const IDownloadableResourceInfo&) { ready += ok ? 1 : -100; });
    resource->StartDownload(false);
    resource->StartDownload(false); // registered once: one answer
    ASSERT_TRUE(WaitForEnd());
    QTest::qWait(50);
    EXPECT_EQ(log, (StatusLog{{DownloadStatus::Ready, 100}}));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(resource->GetFilePath(), TargetPath());

    // The file goes: the resource notices on the next look.
    QFile::remove(TargetPath());
    resource->UpdateStatus();
    EXPECT_EQ(log.back(), std::make_pair(DownloadStatus::NotReady, 0));
    EXPECT_EQ(resource->GetFilePath(), "");
}

} // namespace
