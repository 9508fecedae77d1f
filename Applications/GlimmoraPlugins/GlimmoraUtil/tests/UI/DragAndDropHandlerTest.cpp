#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DragAndDropHandler.h"

#include "AppToolkit/InternetConnection.h"
#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Basics/ScopedEnvironmentVariable.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const Proc::ICoreFactories* DropFactories()
{
    return &Testing::ModuleFactories();
}

QByteArray JpegBytes()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray Response(const char* status, const QByteArray& body)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// Serves fixed responses by path on 127.0.0.1 and writes down every path
// asked for; a path without a response is never answered.
class DropServer : public QObject
{
public:
    std::map<QString, QByteArray> responses;
    QStringList requested;
    int aborted = 0;

    DropServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    if (!socket->property("answered").toBool())
                        ++aborted;
                });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
            }
        });
    }

    QUrl Url(const QString& path) const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    void Answer(QTcpSocket& socket)
    {
        const QList<QByteArray> request = socket.readAll().split(' ');
        if (request.size() < 2)
            return;
        const QString path = QString::fromUtf8(request[1]);
        requested << path;
        const auto response = responses.find(path);
        if (response == responses.end())
            return;
        socket.setProperty("answered", true);
        socket.write(response->second);
        socket.disconnectFromHost();
    }

    QTcpServer m_server;
};

// What a handler emitted, in order.
struct DropRecord
{
    QStringList files;
    int fileSignals = 0;
    std::vector<QPixmap> images;
    std::vector<int> codes;
    std::vector<std::string> thrownFileNames;
    int finished = 0;

    void Watch(DragAndDropHandler& handler)
    {
        QObject::connect(&handler, &DragAndDropHandler::openFiles, [this](const QStringList& list) {
            ++fileSignals;
            files = list;
        });
        QObject::connect(&handler, &DragAndDropHandler::openImage,
                         [this](const QPixmap& image) { images.push_back(image); });
        QObject::connect(&handler, &DragAndDropHandler::dragAndDropFinished, [this] { ++finished; });
        QObject::connect(
            &handler, &DragAndDropHandler::throwEvent, [this](const PhotoCore::ICoreEventHandler::ThrowEvent& event) {
                thrownFileNames.push_back(event.parameters.at(PhotoCore::IStatisticsEventHandler::KEY_FILE_NAME));
                try {
                    std::rethrow_exception(event.error);
                } catch (const PhotoCore::DownloadExceptionGlimmora& error) {
                    codes.push_back(*boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(error));
                }
            });
    }
};

// The download manager's private folders left in the application cache.
QStringList DownloadFolders(const QTemporaryDir& cache)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    EXPECT_TRUE(location.startsWith(cache.path()));
    return QDir(location).entryList({"download-*"}, QDir::NoDotAndDotDot | QDir::AllEntries);
}

std::unique_ptr<QMimeData> UrlDrop(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> TextDrop(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

class DragAndDropHandlerTest : public ::testing::Test
{
protected:
    DragAndDropHandlerTest()
    {
        App::SetInternetConnectionCheck([] { return true; });
    }
    ~DragAndDropHandlerTest() override { App::SetInternetConnectionCheck(nullptr); }

    QString ImageFile(const QString& relative)
    {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(JpegBytes());
        return path;
    }

    QTemporaryDir folder;
    // The manager's private folders go under the application cache, which
    // the test main's standard folders put under the home folder.
    QTemporaryDir temp;
    Testing::ScopedEnvironmentVariable home{"HOME", temp.path().toStdString()};
    DropServer server;
};

const std::set<DragAndDropHandler::DropOption> kEditor{DragAndDropHandler::DownloadUrls, DragAndDropHandler::ImageData};

struct DragEnterCase
{
    const char* name;
    QString text;
    bool modal;
    bool enters;
};

class DragEnterTest : public ::testing::TestWithParam<DragEnterCase>
{};

TEST_P(DragEnterTest, LetsInOnlyWhatMayOpen)
{
    DragAndDropHandler handler(DropFactories(), kEditor);
    QDialog dialog;
    if (GetParam().modal) {
        dialog.setModal(true);
        dialog.show();
    }
    EXPECT_EQ(handler.DragEnter(TextDrop(GetParam().text).get()), GetParam().enters);
}

INSTANTIATE_TEST_SUITE_P(Rows, DragEnterTest,
                         ::testing::Values(DragEnterCase{"WebImage", "http://h/a.jpg", false, true},
                                           DragEnterCase{"WebText", "http://h/a.txt", false, false},
                                           DragEnterCase{"PlainWord", "holiday", false, false},
                                           DragEnterCase{"NoHost", "http:///a.jpg", false, false},
                                           DragEnterCase{"WhileAModalDialogIsOpen", "http://h/a.jpg", true, false}),
                         Testing::RowName());

TEST_F(DragAndDropHandlerTest, OrganiserOpensAFolderTreeBreadthFirstAndRefusesWebLinks)
{
    const QString deep = ImageFile("sub/b.jpg");
    const QString top = ImageFile("a.jpg");
    DragAndDropHandler handler(DropFactories(), {DragAndDropHandler::OpenFolders});
    DropRecord record;
    record.Watch(handler);

    EXPECT_TRUE(handler.Drop(UrlDrop({QUrl::fromLocalFile(folder.path())}).get()));
    EXPECT_EQ(record.files, (QStringList{top, deep}));

    EXPECT_FALSE(handler.Drop(UrlDrop({server.Url("/a.jpg")}).get()));
    EXPECT_TRUE(server.requested.isEmpty());
    EXPECT_EQ(record.fileSignals, 1);
    EXPECT_TRUE(record.images.empty());
    EXPECT_TRUE(record.codes.empty());
}

TEST_F(DragAndDropHandlerTest, EditorDropsOpenFilesFirstAndSkipFolders)
{
    const QString image = ImageFile("sub/a.jpg");
    server.responses["/web.jpg"] = Response("200 OK", JpegBytes());
    DragAndDropHandler handler(DropFactories(), kEditor);
    DropRecord record;
    record.Watch(handler);

    // A folder alone: nothing to open, still accepted.
    EXPECT_TRUE(handler.Drop(UrlDrop({QUrl::fromLocalFile(folder.filePath("sub"))}).get()));
    EXPECT_EQ(record.fileSignals, 0);

    // A file and a link: the file only.
    EXPECT_TRUE(handler.Drop(UrlDrop({QUrl::fromLocalFile(image), server.Url("/web.jpg")}).get()));
    EXPECT_EQ(record.files, QStringList{image});
    EXPECT_TRUE(server.requested.isEmpty());

    // A folder and a link: the link is downloaded.
    EXPECT_TRUE(handler.Drop(UrlDrop({QUrl::fromLocalFile(folder.filePath("sub")), server.Url("/web.jpg")}).get()));
    EXPECT_EQ(server.requested, QStringList{"/web.jpg"});
    ASSERT_EQ(record.images.size(), 1u);
    EXPECT_EQ(record.images[0].size(), QSize(16, 12));
    EXPECT_EQ(record.fileSignals, 1);
    // The manager's private folder went with it.
    EXPECT_EQ(DownloadFolders(temp), QStringList());
}

TEST_F(DragAndDropHandlerTest, ImageDataThatCannotBeReadStillOpensOneNullPixmap)
{
    DragAndDropHandler handler(DropFactories(), kEditor);
    DropRecord record;
    record.Watch(handler);
    QMimeData data;
    data.setData("application/x-qt-image", "not an image");
    data.setUrls({server.Url("/a.jpg")});
    ASSERT_TRUE(data.hasImage());

    EXPECT_TRUE(handler.Drop(&data));
    ASSERT_EQ(record.images.size(), 1u);
    EXPECT_TRUE(record.images[0].isNull());
    EXPECT_TRUE(server.requested.isEmpty());
}

TEST_F(DragAndDropHandlerTest, TheFirstLinkThatLoadsEndsTheDrop)
{
    server.responses["/missing.jpg"] = Response("404 Not Found", "gone");
    server.responses["/photo.jpg"] = Response("200 OK", JpegBytes());
    server.responses["/third.jpg"] = Response("200 OK", JpegBytes());
    DragAndDropHandler handler(DropFactories(), kEditor);
    DropRecord record;
    record.Watch(handler);

    EXPECT_TRUE(
        handler.Drop(UrlDrop({server.Url("/missing.jpg"), server.Url("/photo.jpg"), server.Url("/third.jpg")}).get()));
    EXPECT_EQ(record.images.size(), 1u);
    EXPECT_EQ(server.requested, (QStringList{"/missing.jpg", "/photo.jpg"}));
    EXPECT_TRUE(record.codes.empty());
}

struct DropFailureCase
{
    const char* name;
    bool online;
    /// Empty: the server never answers.
    QByteArray response;
    int code;
    /// How long the drop takes at least and at most, in milliseconds.
    int atLeast;
    int atMost;
    const char* warning;
    /// Load attempts of a downloaded file that failed.
    int failedLoads;
};

class DropFailureTest : public DragAndDropHandlerTest, public ::testing::WithParamInterface<DropFailureCase>
{};

TEST_P(DropFailureTest, ReportsTheLastCodeOnce)
{
    const DropFailureCase& row = GetParam();
    App::SetInternetConnectionCheck([online = row.online] { return online; });
    if (!row.response.isEmpty())
        server.responses["/a.jpg"] = row.response;
    DragAndDropHandler handler(DropFactories(), kEditor);
    DropRecord record;
    record.Watch(handler);
    // The attempts are written at verbosity 30.
    const int savedVerbosity = FLAGS_v;
    FLAGS_v = 30;
    Testing::LogCapture log(google::GLOG_INFO);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(handler.Drop(UrlDrop({server.Url("/a.jpg")}).get()));
    FLAGS_v = savedVerbosity;
    const qint64 took = clock.elapsed();

    EXPECT_EQ(record.codes, std::vector<int>{row.code});
    EXPECT_EQ(record.thrownFileNames, std::vector<std::string>{server.Url("/a.jpg").toString().toStdString()});
    EXPECT_TRUE(record.images.empty());
    EXPECT_GE(took, row.atLeast);
    EXPECT_LE(took, row.atMost);
    if (*row.warning != '\0')
        EXPECT_EQ(log.Count(google::GLOG_WARNING, row.warning), 1);
    EXPECT_EQ(log.Count(google::GLOG_INFO, " failed"), row.failedLoads);
    if (!row.online)
        EXPECT_TRUE(server.requested.isEmpty());
    if (row.response.isEmpty() && row.online) {
        // The cancelled transfer closed its connection.
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.aborted == 1; }, 2000));
    }
    EXPECT_EQ(DownloadFolders(temp), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DropFailureTest,
    ::testing::Values(DropFailureCase{"Offline", false, Response("200 OK", JpegBytes()), 15, 0, 500, "", 0},
                      DropFailureCase{"SilentServer", true, QByteArray(), 16, 4950, 6500, "Timeout expired", 0},
                      DropFailureCase{"NotAnImage", true, Response("200 OK", "plain text, no picture"), 14, 950, 4000,
                                      "Cannot open downloaded file", 20},
                      DropFailureCase{"NotFound", true, Response("404 Not Found", "gone"), 14, 0, 2000, "", 0}),
    Testing::RowName());

TEST_F(DragAndDropHandlerTest, TheFinishedNoticeFollowsEveryDropAfterItsDelay)
{
    DragAndDropHandler handler(DropFactories(), {DragAndDropHandler::OpenFolders});
    DropRecord record;
    record.Watch(handler);
    QElapsedTimer clock;
    clock.start();
    handler.Drop(TextDrop("holiday").get());
    handler.Drop(UrlDrop({server.Url("/a.jpg")}).get());
    QTest::qWait(500);
    EXPECT_EQ(record.finished, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.finished == 2; }, 3000));
    EXPECT_GE(clock.elapsed(), 690);
}

TEST_F(DragAndDropHandlerTest, AHandlerDeletedDuringItsDownloadIsNotTouchedAfterwards)
{
    auto* handler = new DragAndDropHandler(DropFactories(), kEditor);
    DropRecord record;
    record.Watch(*handler);
    // The server never answers; the owner deletes the handler meanwhile.
    QTimer::singleShot(200, [&handler] {
        delete handler;
        handler = nullptr;
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(handler->Drop(UrlDrop({server.Url("/a.jpg")}).get()));
    EXPECT_EQ(handler, nullptr);
    EXPECT_LT(clock.elapsed(), 4000);
    QTest::qWait(800);
    EXPECT_TRUE(record.codes.empty());
    EXPECT_TRUE(record.images.empty());
    EXPECT_EQ(record.finished, 0);
}

} // namespace
