#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/DownloadableResource.h"

#include "App/Application/Application.h"
#include "AppKernel/ILinksManager.h"
#include "AppKernel/URLKeys.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/Details/ResourceUnpackThread.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/ResourceValidator.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"
#include "ZQtDownloadManager/DownloadManager.h"

#include <glog/logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Orvane::Glimmora {

namespace {

const QString& EmptyResourcePath()
{
    static const QString empty;
    return empty;
}

QString ResourcesFolder(const QString& folder)
{
    return QString::fromStdString(PhotoUtil::GetDownloadableResourcesPath(folder.toStdString()));
}

} // namespace

DownloadableResource::DownloadableResource() : downloadHandler([](bool, const IDownloadableResourceInfo&) {})
{
}

DownloadableResource::DownloadableResource(const DownloadableResource& other) = default;

DownloadableResource::~DownloadableResource()
{
    if (validationPending)
        UnRegisterValidateResource(this, filePath);
    if (unpackThread) {
        // The thread writes into this object: it must end before we do, and
        // its end must reach nobody.
        QObject::disconnect(unpackThread, nullptr, nullptr, nullptr);
        unpackThread->wait();
    }
    delete downloadManager.data();
}

void DownloadableResource::Init(const DownloadableItem& item)
{
    Init(item.name, item.extension, item.folder);
}

void DownloadableResource::Init(const QString& name, const QString& extension, const QString& folder)
{
    this->name = name.toStdString();
    this->folder = folder;
    QString urlTemplate;
    if (auto* app = qobject_cast<App::Application*>(QCoreApplication::instance())) {
        if (const std::shared_ptr<App::ILinksManager> links = app->GetLinksManager())
            urlTemplate = links->GetUrl(DOWNLOAD_MEDIA_CONTENT_URL);
    }
    url = QUrl(urlTemplate.arg(folder, name, extension), QUrl::TolerantMode);
    QString path = ResourcesFolder(folder) + QLatin1Char('/') + name + QLatin1Char('.') + extension;
    const QFileInfo info(path);
    if (info.suffix() == QLatin1String("zip"))
        path = info.absolutePath() + QDir::separator() + info.completeBaseName();
    filePath = QDir::fromNativeSeparators(path);
}

void DownloadableResource::StartDownload(bool force)
{
    if (downloading || unpacking)
        return;
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QDir::separator() + QFileInfo(filePath).fileName();
    if (QFileInfo(besideProgram).isFile()) {
        filePath = QDir::fromNativeSeparators(besideProgram);
        UpdateStatus();
        return;
    }
    if (force) {
        StartDownloadImpl();
        return;
    }
    if (!validationPending) {
        validationPending = true;
        ValidateResource(this, filePath);
    }
}

void DownloadableResource::Response(bool valid)
{
    UnRegisterValidateResource(this, filePath);
    validationPending = false;
    if (valid)
        SetStatusImpl({DownloadStatus::Ready, 100});
    else
        StartDownloadImpl();
}

void DownloadableResource::StartDownloadImpl()
{
    SetStatusImpl({DownloadStatus::NotReady, 0});
    QFile::remove(filePath);
    if (!downloadManager) {
        std::shared_ptr<App::IInternetConnectionChecker> checker;
        if (auto* app = qobject_cast<App::Application*>(QCoreApplication::instance()))
            checker = app->GetContext<App::IInternetConnectionChecker>();
        downloadManager = new Util::DownloadManager(checker, nullptr);
        downloadManager->SetAutoRemoveTemporaryFiles(false);
        QObject::connect(
            downloadManager, &Util::DownloadManager::StartDownloading, downloadManager,
            [this] {
                SetStatusImpl({DownloadStatus::Downloading, 0});
            },
            Qt::DirectConnection);
        QObject::connect(
            downloadManager, &Util::DownloadManager::Progress, downloadManager,
            [this](double fraction) {
                const DownloadInfo info{DownloadStatus::Downloading, static_cast<int32_t>(fraction * 100)};
                if (downloadInfo != info)
                    SetStatusImpl(info);
            },
            Qt::QueuedConnection);
        QObject::connect(
            downloadManager, &Util::DownloadManager::DownloadComplete, downloadManager,
            [this](int error, const QUrl&, const QString& file) { OnDownloadComplete(error, file); },
            Qt::DirectConnection);
    }
    downloading = true;
    VLOG(30) << name << " downloading \"" << url.toString().toStdString() << "\" started";
    downloadManager->Download(url, QString());
}

void DownloadableResource::OnDownloadComplete(int error, const QString& file)
{
    if (!downloading || unpacking)
        return;
    downloading = false;
    if (error != 0) {
        SetStatusImpl({DownloadStatus::Failed, 0});
        return;
    }
    unpacking = true;
    auto* thread = new ResourceUnpackThread(ResourcesFolder(folder), &filePath, file, &unpacking, downloadManager);
    unpackThread = thread;
    QObject::connect(
        thread, &QThread::finished, downloadManager, [this, thread] { OnUnpackFinished(thread); },
        Qt::QueuedConnection);
    SetStatusImpl({DownloadStatus::Downloading, 100});
    thread->start(QThread::InheritPriority);
}

void DownloadableResource::OnUnpackFinished(QThread* thread)
{
    const bool unpacked = unpacking;
    unpacking = false;
    thread->deleteLater();
    if (downloadManager)
        downloadManager->deleteLater();
    SetStatusImpl(unpacked ? DownloadInfo{DownloadStatus::Ready, 100} : DownloadInfo{DownloadStatus::Failed, 100});
}

void DownloadableResource::UpdateStatus()
{
    const bool there = QFileInfo(filePath).isFile();
    if (downloadInfo.status == DownloadStatus::Ready && !there)
        SetStatusImpl({DownloadStatus::NotReady, 0});
    else if (downloadInfo.status != DownloadStatus::Ready && there)
        SetStatusImpl({DownloadStatus::Ready, 100});
}

DownloadInfo DownloadableResource::GetDownloadInfo() const
{
    return downloadInfo;
}

const QString& DownloadableResource::GetFilePath() const
{
    return downloadInfo.status == DownloadStatus::Ready ? filePath : EmptyResourcePath();
}

QString DownloadableResource::GetFolderPath() const
{
    return QFileInfo(GetFilePath()).absolutePath();
}

const std::string& DownloadableResource::GetName() const
{
    return name;
}

void DownloadableResource::SetDownloadHandler(DownloadHandler handler)
{
    downloadHandler = std::move(handler);
}

void DownloadableResource::SetStatusCallback(StatusCallback callback)
{
    statusCallback = std::move(callback);
}

void DownloadableResource::SetStatus(const DownloadInfo&)
{
}

void DownloadableResource::SetStatusImpl(const DownloadInfo& info)
{
    downloadInfo = info;
    if (info.progress > 0 && info.progress % 10 == 0)
        VLOG(30) << name << " downloading: " << info.progress << "%";
    if (info.status == DownloadStatus::Ready) {
        downloadHandler(true, *this);
        VLOG(30) << name << " downloading done";
    } else if (info.status == DownloadStatus::Failed) {
        downloadHandler(false, *this);
        LOG(ERROR) << name << " downloading error";
    }
    SetStatus(info);
    if (statusCallback)
        statusCallback(info);
}

} // namespace Orvane::Glimmora
