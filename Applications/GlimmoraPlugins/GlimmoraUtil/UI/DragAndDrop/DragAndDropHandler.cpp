#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DragAndDropHandler.h"

#include "App/Application/Application.h"
#include "AppToolkit/InternetConnection.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/DroppedDownloadWait.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"
#include "XylProperty/PerformanceTimer.h"
#include "ZQtDownloadManager/DownloadManager.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTimer>

#include <glog/logging.h>

#include <chrono>
#include <thread>

namespace Orvane::Glimmora {

namespace {

// The outcome of a link that downloaded and loaded.
constexpr auto kDownloaded = static_cast<PhotoCore::PhotoCoreError>(0);
constexpr int kDownloadedLoadAttempts = 20;
constexpr std::chrono::milliseconds kDownloadedLoadPause(50);

std::shared_ptr<App::IInternetConnectionChecker> DroppedLinkChecker()
{
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    return app != nullptr ? app->GetContext<App::IInternetConnectionChecker>()
                          : std::shared_ptr<App::IInternetConnectionChecker>();
}

QUrl DroppedTextUrl(const QMimeData* data)
{
    return QUrl(data->data(QStringLiteral("text/plain")), QUrl::StrictMode);
}

} // namespace

DragAndDropHandler::DragAndDropHandler(const Proc::ICoreFactories* factories, std::set<DropOption> options)
    : m_factories(factories), m_options(std::move(options)), m_lifetime(std::make_shared<Lifetime>())
{
}

DragAndDropHandler::~DragAndDropHandler()
{
    // A download may still wait in a nested loop further down the stack.
    m_lifetime->alive = false;
    if (m_lifetime->loop != nullptr)
        m_lifetime->loop->quit();
}

bool DragAndDropHandler::DragEnter(const QMimeData* data)
{
    if (QApplication::activeModalWidget() != nullptr || data == nullptr)
        return false;
    if (data->hasUrls() || data->hasImage())
        return true;
    if (data->data(QStringLiteral("text/plain")).isEmpty())
        return false;
    const QUrl url = DroppedTextUrl(data);
    return url.isValid() && !url.isLocalFile() && !url.host(QUrl::FullyDecoded).isEmpty() && !url.scheme().isEmpty()
           && PhotoUtil::FormatHelperQt::CanOpenFile(url.fileName(QUrl::FullyDecoded), false);
}

bool DragAndDropHandler::Drop(const QMimeData* data)
{
    const std::shared_ptr<Lifetime> lifetime = m_lifetime;
    const bool accepted = data != nullptr && DropContent(data);
    if (lifetime->alive)
        DroppedDownloadWait::NotifyFinishedLater(this, [this] { emit dragAndDropFinished(); });
    return accepted;
}

bool DragAndDropHandler::DropContent(const QMimeData* data)
{
    if (m_options.count(ImageData) != 0 && data->hasImage()) {
        const QVariant variant = data->imageData();
        QImage image = variant.canConvert<QImage>() ? variant.value<QImage>() : QImage();
        emit openImage(QPixmap::fromImage(std::move(image)));
        return true;
    }
    QStringList files;
    QList<QUrl> urls;
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls())
            Classify(url, files, urls);
    }
    if (files.isEmpty() && urls.isEmpty())
        Classify(DroppedTextUrl(data), files, urls);
    if (!files.isEmpty()) {
        emit openFiles(files);
        return true;
    }
    if (urls.isEmpty())
        return true;
    if (m_options.count(DownloadUrls) == 0)
        return false;

    const std::shared_ptr<Lifetime> lifetime = m_lifetime;
    PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
    for (const QUrl& url : urls) {
        m_currentUrl = url.toString();
        result = DownloadImage(url);
        if (!lifetime->alive)
            return false;
        if (result == kDownloaded)
            return true;
    }
    ReportFailure(result);
    return false;
}

void DragAndDropHandler::Classify(const QUrl& url, QStringList& files, QList<QUrl>& urls) const
{
    if (!url.isValid())
        return;
    if (!url.isLocalFile()) {
        urls.append(QUrl(url.toString(), QUrl::TolerantMode));
        return;
    }
    const QString path = url.toLocalFile();
    if (QFileInfo(path).isDir()) {
        if (m_options.count(OpenFolders) != 0)
            files.append(ChooseFilesFromDirectory(path));
        return;
    }
    if (PhotoUtil::FormatHelperQt::CanOpenFile(path, true))
        files.append(path);
}

PhotoCore::PhotoCoreError DragAndDropHandler::DownloadImage(const QUrl& url)
{
    VLOG(30) << "Trying to download '" << url.toString().toStdString() << "'";
    const std::shared_ptr<Lifetime> lifetime = m_lifetime;
    auto manager = std::make_unique<Util::DownloadManager>(DroppedLinkChecker(), nullptr);
    PhotoCore::PhotoCoreError result = PhotoCore::DOWNLOAD_ERROR;
    QEventLoop loop;
    if (!App::IsInternetConnectionAvailable())
        return PhotoCore::NO_INTERNET_CONNECTION;

    DroppedDownloadWait wait(result, loop, [&](int error, const QUrl&, const QString& path) {
        if (!lifetime->alive)
            return;
        QImage image;
        result = OpenDownloaded(error, path, image);
        // The owner may have deleted the handler while the loop ran.
        if (result == kDownloaded && lifetime->alive)
            emit openImage(QPixmap::fromImage(std::move(image)));
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may give up to 5 % early.
    timer.setTimerType(Qt::PreciseTimer);
    wait.Connect(manager.get(), &timer);
    manager->Download(url, QString());
    timer.start(DroppedDownloadWait::WAIT_MILLISECONDS);
    lifetime->loop = &loop;
    loop.exec();
    lifetime->loop = nullptr;
    if (!lifetime->alive)
        return PhotoCore::DOWNLOAD_ERROR;
    if (result != kDownloaded)
        manager->Cancel(url);
    return result;
}

PhotoCore::PhotoCoreError DragAndDropHandler::OpenDownloaded(int error, const QString& path, QImage& image) const
{
    if (error != 0)
        return PhotoCore::DOWNLOAD_ERROR;
    if (!QFileInfo::exists(path)) {
        LOG(WARNING) << "Downloaded file not found \"" << path.toStdString() << "\"";
        return PhotoCore::DOWNLOAD_ERROR;
    }
    const Util::ImageUtils imageUtils;
    for (int attempt = 0; attempt < kDownloadedLoadAttempts; ++attempt) {
        VLOG(31) << "Trying to open image #" << attempt;
        try {
            Core::PerformanceTimer timer;
            const PhotoUtil::ImageLoader loader(m_factories, timer, Proc::SettingsColorspaceConverter());
            boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
            const auto frame = loader.LoadFrame(nullptr, ioPath(path.toStdString()), codec, nullptr);
            if (frame)
                image = imageUtils.FrameToImage(frame);
        } catch (const std::exception&) {
            image = QImage();
        }
        if (!image.isNull()) {
            VLOG(30) << "Trying to open image";
            return kDownloaded;
        }
        VLOG(30) << "Trying to open image #" << attempt << " failed";
        // A browser may still be writing the file it handed over.
        std::this_thread::sleep_for(kDownloadedLoadPause);
    }
    LOG(WARNING) << "Cannot open downloaded file \"" << path.toStdString() << "\"";
    return PhotoCore::DOWNLOAD_ERROR;
}

void DragAndDropHandler::ReportFailure(PhotoCore::PhotoCoreError result)
{
    PhotoCore::ICoreEventHandler::ThrowEvent event;
    try {
        DroppedDownloadWait::ThrowDownloadFailure(result, BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    } catch (...) {
        event.error = std::current_exception();
    }
    event.name = PhotoCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR;
    event.parameters[PhotoCore::IStatisticsEventHandler::KEY_FILE_NAME] = m_currentUrl.toStdString();
    emit throwEvent(event);
}

} // namespace Orvane::Glimmora
